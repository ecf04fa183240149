/*
 * Adds harvest items without needing a component: rereads the stored balance, adds, then saves it.
 */
#include "events/SongpyeonEventManager.h"

#include "platform/PrefsStore.h"

void SongpyeonEventManager::AddSongpyeon(int i) {
  const EventSeason& harvest = HarvestSeason();
  songpyeonAmount = LoadBalance(harvest.balanceKey) + i;
  PrefsStore::current().SetInt(harvest.balanceKey, songpyeonAmount);
}
