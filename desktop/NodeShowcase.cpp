// NodeShowcase: one of each drawing node, laid out over the demo scene.
#include "desktop/NodeShowcase.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextRasterizer.h"

namespace tf {

namespace {

const char* kFont = "fonts/arial.ttf";

// A bitmap font of the digits drawn with the TTF font, written beside the player's data, so the
// bitmap-font label has a font to show. Gives the .fnt path, or "" when it cannot be written.
std::string makeDigitFont() {
    FileUtils* files = FileUtils::getInstance();
    std::string dir = files->getWritablePath() + "demo/";
    if (!files->createDirectory(dir)) return "";
    TextDefinition def;
    def.fontFile = kFont;
    def.fontSize = 40;
    def.color = Color4B(255, 230, 120, 255);
    def.outlineSize = 2;
    def.outlineColor = Color4B(120, 40, 0, 255);
    Image strip(10 * 40, 56);
    std::string fnt = "common lineHeight=56 base=44\npage id=0 file=\"digits.png\"\n";
    for (int d = 0; d < 10; ++d) {
        Image glyph;
        if (!TextRasterizer::render(std::string(1, static_cast<char>('0' + d)), def, glyph)) return "";
        int w = std::min(glyph.getWidth(), 40), h = std::min(glyph.getHeight(), 56);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    strip.getData()[((y * strip.getWidth()) + d * 40 + x) * 4 + c] =
                        glyph.getData()[(y * glyph.getWidth() + x) * 4 + c];
        fnt += "char id=" + std::to_string('0' + d) + " x=" + std::to_string(d * 40) +
               " y=0 width=" + std::to_string(w) + " height=" + std::to_string(h) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(w - 2) + " page=0\n";
    }
    if (!strip.saveToPNG(dir + "digits.png") || !files->writeStringToFile(fnt, dir + "digits.fnt")) return "";
    return dir + "digits.fnt";
}

template <typename T>
T* place(Node* parent, T* node, float x, float y) {
    if (node == nullptr) return nullptr;
    node->setPosition(x, y);
    parent->addChild(node);
    return node;
}

}  // namespace

bool NodeShowcase::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const float cx = win.width / 2;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/game.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/game_2.plist");

    // Labels: other scripts through the fallback fonts, an outline, a box with alignment.
    Label* title = Label::createWithTTF("Tunefrost! Привет 中文 日本語 한국어 مرحبا", kFont, 34);
    if (title) {
        title->enableOutline(Color4B(20, 20, 60, 255), 3);
        place(this, title, cx, win.height - 70);
    }
    Label* boxed = Label::createWithTTF("Centred in a 600 x 90 box, wrapped when it runs long", kFont, 28,
                                        Size(600, 90), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (boxed) {
        boxed->setTextColor(Color4B(255, 210, 90, 255));
        place(this, LayerColor::create(Color4B(60, 60, 110, 255), 600, 90), cx - 300, win.height - 200);
        place(this, boxed, cx, win.height - 155);
    }

    // Sprites from an atlas frame: plain, flipped, tinted, additive.
    const char* frames[] = {"back.png", "back.png", "skin/icon_blue.png", "skin/icon_yellow.png"};
    for (int i = 0; i < 4; ++i) {
        Sprite* s =
            place(this, Sprite::createWithSpriteFrameName(frames[i]), 120 + i * 160.0f, win.height - 320);
        if (s == nullptr) continue;
        if (i == 1) s->setFlippedX(true);
        if (i == 2) s->setColor(Color3B(255, 120, 120));
        if (i == 3) s->setBlendMode(BlendMode::Additive);
        s->setScale(1.2f);
    }

    // Nine-patch and a render texture of a few shapes.
    if (Scale9Sprite* patch =
            Scale9Sprite::createWithSpriteFrameName("bg_white.9.png", Rect(10, 10, 30, 30))) {
        patch->setPreferredSize(Size(300, 130));
        patch->setColor(Color3B(140, 220, 255));
        place(this, patch, 190, win.height - 480);
        place(this, Label::createWithTTF("nine-patch", kFont, 26), 190, win.height - 480)
            ->setColor(Color3B(20, 40, 80));
    }
    if (RenderTexture* rt = RenderTexture::create(300, 130)) {
        DrawNode* shapes = DrawNode::create();
        shapes->drawSolidRect(Vec2(0, 0), Vec2(300, 130), Color4F(0.2f, 0.1f, 0.3f, 1));
        for (int i = 0; i < 6; ++i)
            shapes->drawSolidCircle(Vec2(25 + i * 50.0f, 65), 20 + 3 * i, 0, 40,
                                    Color4F(1, 0.3f + i * 0.1f, 0.2f, 1));
        Label* caption = Label::createWithTTF("render texture", kFont, 24);
        if (rt->beginWithClear(0, 0, 0, 0)) {
            rt->drawNode(shapes);
            if (caption) {
                caption->setPosition(150, 110);
                rt->drawNode(caption);
            }
            rt->end();
        }
        place(this, rt, win.width - 190, win.height - 480);
    }

    // Draw node: a polygon with a border, a solid circle, a solid rectangle.
    DrawNode* draw = place(this, DrawNode::create(), 0, 0);
    Vec2 poly[5] = {Vec2(60, 580), Vec2(200, 560), Vec2(240, 650), Vec2(150, 710), Vec2(50, 670)};
    draw->drawPolygon(poly, 5, Color4F(0.2f, 0.8f, 0.4f, 1), 6, Color4F(1, 1, 1, 1));
    draw->drawSolidCircle(Vec2(cx, 635), 75, 0, 64, Color4F(0.9f, 0.4f, 0.1f, 1));
    draw->drawSolidRect(Vec2(win.width - 250, 565), Vec2(win.width - 60, 705), Color4F(0.3f, 0.4f, 1, 1));

    // Progress timers: a bar growing from the left and a radial sweep, driven in update().
    if (Sprite* barPicture = Sprite::createWithSpriteFrameName("white.9.png")) {
        barPicture->setColor(Color3B(120, 255, 140));
        m_bar = ProgressTimer::create(barPicture);
        m_bar->setType(ProgressTimer::Type::BAR);
        m_bar->setMidpoint(Vec2(0, 0.5f));
        m_bar->setBarChangeRate(Vec2(1, 0));
        m_bar->setContentSize(Size(300, 40));
        place(this, LayerColor::create(Color4B(40, 40, 40, 255), 300, 40), 40, 430);
        place(this, m_bar, 190, 450);
    }
    if (Sprite* disc = Sprite::createWithSpriteFrameName("skin/icon_violet.png")) {
        m_radial = ProgressTimer::create(disc);
        m_radial->setScale(1.3f);
        place(this, m_radial, win.width - 190, 450);
    }

    // Clipping: an inverted alpha-threshold stencil cuts an icon's shape out of a stripe; a circle clips
    // a picture.
    if (Sprite* stencil = Sprite::createWithSpriteFrameName("skin/icon_pink.png")) {
        stencil->setScale(1.5f);
        ClippingNode* cut = ClippingNode::create(stencil);
        cut->setInverted(true);
        cut->setAlphaThreshold(0.05f);
        LayerColor* stripe = LayerColor::create(Color4B(250, 220, 60, 255), 300, 140);
        stripe->setPosition(-150, -70);
        cut->addChild(stripe);
        place(this, cut, 190, 290);
    }
    DrawNode* circle = DrawNode::create();
    circle->drawSolidCircle(Vec2::ZERO, 70, 0, 360, Color4F(1, 1, 1, 1));
    ClippingNode* round = ClippingNode::create(circle);
    if (Sprite* picture = Sprite::create("splash_logo.png")) {
        picture->setScale(0.8f);
        round->addChild(picture);
    }
    place(this, round, win.width - 190, 290);

    // Char-map digits and a bitmap-font label.
    place(this, LabelAtlas::create("2025", "img/number/game_score.png", 48, 75, '0'), 60, 100);
    std::string fnt = makeDigitFont();
    if (!fnt.empty()) place(this, LabelBMFont::create("0123456789", fnt), win.width - 220, 140);

    scheduleUpdate();
    return true;
}

void NodeShowcase::update(float dt) {
    m_time += dt;
    float percent = std::fmod(m_time * 40.0f, 100.0f);
    if (m_bar) m_bar->setPercentage(percent);
    if (m_radial) m_radial->setPercentage(std::max(percent, 62.5f));
}

}  // namespace tf
