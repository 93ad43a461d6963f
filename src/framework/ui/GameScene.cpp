/*
 * Runs a game's layers, which are added hidden under a tag and then shown or hidden by that tag.
 */
#include "framework/ui/GameScene.h"

namespace verdantia {

void GameScene::onExit() {
    CommonScene::onExit();
    // Layers that are already hidden get no OnHide here.
    ForEachVisibleLayer<GameLayer>([](GameLayer& layer) { layer.OnHide(); });
}

void GameScene::OnSceneRun() {
    ActivateGameLayer(activeGameLayerTag);
    CommonScene::OnSceneRun();
}

void GameScene::OnCloseQLMAd() {
    ForEachVisibleLayer<GameLayer>([](GameLayer& layer) { layer.OnCloseQLMAd(); });
}

void GameScene::AddGameLayer(const Ref<GameLayer>& layer, int z, int tag) {
    layer->setVisible(false);
    layer->setTag(tag);
    addChild(layer, z);
}

void GameScene::ActivateGameLayer(int tag) {
    // A tag that fits no child, or a child that is not a CommonLayer, is ignored.
    if (auto* layer = dynamic_cast<CommonLayer*>(childByTag(tag))) layer->OnShow();
}

void GameScene::DeactivateGameLayer(int tag) {
    if (auto* layer = dynamic_cast<CommonLayer*>(childByTag(tag))) layer->OnHide();
}

} // namespace verdantia
