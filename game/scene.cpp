#include "game/scene.h"

void SceneSetUp() {}
void SkyStep() {}
void MusicStep() {}
void BackBushesStep() {}
void TrainStep() {}
void SmokeStep() {}
void HopStep() {}
void BridgeStep() {}
void ScrollStep() {}
void FrontBushesStep() {}
int BushCount(int) { return 250; }
