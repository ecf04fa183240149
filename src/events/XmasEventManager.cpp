#include "events/XmasEventManager.h"

#include "platform/PrefsStore.h"

void XmasEventManager::AddXmasCandy(int i) {
  PrefsStore& store = PrefsStore::current();
  xmasCandyAmount = store.GetInt("겨울이벤트막대사탕획득량", xmasCandyAmount) + i;
  store.SetInt("겨울이벤트막대사탕획득량", xmasCandyAmount);
}
