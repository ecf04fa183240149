// The three daily reward panels (morning, lunch, evening) and the Noti_local
// that opens them, handed to the panel router.
#pragma once

class GameObject;
class InfoPopupManager;
struct GameConfig;

void BuildDailyRewardPanels(GameObject* canvas, InfoPopupManager* router, const GameConfig& config);
