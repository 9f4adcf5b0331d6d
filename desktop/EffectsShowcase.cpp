// EffectsShowcase: the list, the bursts and the armatures of the demo scene.
#include "desktop/EffectsShowcase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"

namespace tf {

namespace {
const char* kFont = "fonts/arial.ttf";
constexpr int kRows = 60;
constexpr float kRowHeight = 96.0f;
}  // namespace

bool EffectsShowcase::init() {
    if (!Layer::init()) return false;
    Size win = getContentSize();

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded("img/game.plist"))
        frames->addSpriteFramesWithFile("img/game.plist");

    // The list along the right edge, over the top two thirds.
    LayerColor* panel = LayerColor::create(Color4B(30, 34, 64, 255), 214, 880);
    panel->setPosition(win.width - 218, win.height - 900);
    addChild(panel, 0);
    m_table = TableView::create(this, Size(206, 872));
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(win.width - 214, win.height - 896);
    addChild(m_table, 1);
    m_table->reloadData();

    // Armatures in the bottom strip: the tap guide looping, the chest opening again and again.
    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    if (armatures->addArmatureFileInfo("animation/dianjiguang/dianjiguang.ExportJson")) {
        if (Armature* guide = Armature::create("dianjiguang")) {
            guide->setPosition(win.width * 0.5f, 190);
            guide->setScale(1.4f);
            guide->getAnimation()->play("Animation1");
            addChild(guide, 2, "guide");
        }
    }
    if (armatures->addArmatureFileInfo("animation/box_open/baoxiang.ExportJson")) {
        if (Armature* chest = Armature::create("baoxiang")) {
            chest->setPosition(win.width * 0.82f, 200);
            chest->getAnimation()->setMovementEventCallFunc(
                [](Armature* a, MovementEventType type, const std::string&) {
                    if (type == MovementEventType::COMPLETE) a->getAnimation()->playWithIndex(0);
                });
            chest->getAnimation()->playWithIndex(0);
            addChild(chest, 2, "chest");
        }
    }

    burst(0.0f);
    schedule([this](float dt) { burst(dt); }, 0.4f, "burst");
    scheduleUpdate();
    return true;
}

void EffectsShowcase::burst(float) {
    // Tile-press and star bursts hop along the bottom strip; each removes itself when its last particle dies.
    ParticleSystem* p = ParticleSystem::create(m_bursts % 2 == 0 ? "particle/tiles_press.plist"
                                                                 : "particle/star_flash.plist");
    if (p == nullptr) return;
    const float xs[] = {120.0f, 220.0f, 320.0f};
    p->setPosition(xs[m_bursts % 3], 150.0f + 40.0f * (m_bursts % 2));
    p->setScale(1.5f);
    addChild(p, 3);
    ++m_bursts;
}

void EffectsShowcase::update(float dt) {
    if (m_table->isDragging() || m_table->isScrolling()) {
        m_idle = 0.0f;
        return;
    }
    m_idle += dt;
    if (m_idle < 3.0f) return;
    // Glide down the list and back up, as a finger would.
    Vec2 offset = m_table->getContentOffset() + Vec2(0, m_glide * dt);
    Vec2 lo = m_table->minContainerOffset(), hi = m_table->maxContainerOffset();
    if (offset.y > hi.y || offset.y < lo.y) {
        m_glide = -m_glide;
        offset.y = std::fmin(hi.y, std::fmax(lo.y, offset.y));
    }
    m_table->setContentOffset(offset);
}

Size EffectsShowcase::cellSizeForTable(TableView*) { return Size(206, kRowHeight); }

ssize_t EffectsShowcase::numberOfCellsInTableView(TableView*) { return kRows; }

TableViewCell* EffectsShowcase::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = TableViewCell::create();
        cell->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 206, kRowHeight - 6), 0, "strip");
        Label* label = Label::createWithTTF("", kFont, 30);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(14, kRowHeight / 2 - 3);
        cell->addChild(label, 1, "label");
        if (Button* play = Button::create("song/listen_start.png", "song/listen_pause.png")) {
            play->setPosition(170, kRowHeight / 2 - 3);
            play->setSwallowTouches(false);
            cell->addChild(play, 1, "button");
        }
    }
    const Color4B colours[] = {Color4B(86, 124, 220, 255), Color4B(120, 86, 200, 255),
                               Color4B(70, 150, 170, 255)};
    auto* strip = static_cast<LayerColor*>(cell->getChildByName("strip"));
    strip->setColor(Color3B(colours[idx % 3].r, colours[idx % 3].g, colours[idx % 3].b));
    if (auto* label = cell->getChildByName<Label*>("label"))
        label->setString("Song " + std::to_string(idx + 1));
    if (auto* play = cell->getChildByName<Button*>("button"))
        play->addClickEventListener([idx](Ref*) { TF_LOGI("demo: row %zd played", idx + 1); });
    return cell;
}

void EffectsShowcase::tableCellTouched(TableView*, TableViewCell* cell) {
    TF_LOGI("demo: row %zd touched", cell->getIdx() + 1);
}

}  // namespace tf
