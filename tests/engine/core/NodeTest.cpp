// Node tree: z order with stable ties, lookups, life-cycle hooks, non-cascading opacity and transforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

TEST(NodeTree, ChildrenSortByZAndTiesKeepInsertionOrder) {
    TestHarness h;
    Node* root = Node::create();
    root->addChild(named("a"), 0);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 0);
    root->addChild(named("d"), 10000);
    root->addChild(named("e"), -2147483647 - 1);
    root->addChild(named("f"), -1);
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "b", "f", "a", "c", "d"}));
    // Reordering to an equal z puts the node after the others of that z.
    root->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "b", "f", "c", "a", "d"}));
    root->getChildByName("d")->setLocalZOrder(-1);
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "b", "f", "d", "c", "a"}));
}

TEST(NodeTree, LookupAndRemovalByNameAndTag) {
    TestHarness h;
    Node* root = Node::create();
    Node* tagged = Node::create();
    root->addChild(tagged, 0, 7);
    root->addChild(Node::create(), 0, "bg");
    EXPECT_EQ(root->getChildByTag(7), tagged);
    EXPECT_EQ(tagged->getParent(), root);
    EXPECT_NE(root->getChildByName("bg"), nullptr);
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    root->removeChildByName("bg");
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(NodeTree, AddingAChildThatHasAParentIsRefused) {
    TestHarness h;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    a->addChild(nullptr);
    a->addChild(a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

class HookNode : public Node {
  public:
    TF_CREATE_FUNC(HookNode)
    void onEnter() override {
        Node::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        ++finishes;
    }
    void onExit() override {
        ++exits;
        Node::onExit();
    }
    int enters = 0, finishes = 0, exits = 0;
};

TEST(NodeLifeCycle, HooksRunRecursivelyWhenJoiningOrLeavingARunningScene) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* branch = Node::create();
    HookNode* leaf = HookNode::create();
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(leaf->enters, 1);
    EXPECT_EQ(leaf->finishes, 1);
    RefPtr<Node> keep(branch);
    branch->removeFromParentAndCleanup(false);
    EXPECT_FALSE(leaf->isRunning());
    EXPECT_EQ(leaf->exits, 1);
    scene->addChild(branch);  // a node can enter again after its exit
    EXPECT_EQ(leaf->enters, 2);
}

TEST(NodeColour, OpacityAndColourDoNotCascadeUnlessEnabled) {
    TestHarness h;
    Node* bg = Node::create();
    Node* top = Node::create();
    bg->addChild(top);
    bg->setOpacity(0);
    bg->setColor(Color3B(10, 20, 30));
    EXPECT_EQ(top->getDisplayedOpacity(), 255);
    EXPECT_EQ(top->getDisplayedColor(), Color3B::WHITE);
    bg->setCascadeOpacityEnabled(true);
    bg->setOpacity(128);
    EXPECT_EQ(top->getDisplayedOpacity(), 128);
    EXPECT_EQ(top->getOpacity(), 255);
}

TEST(NodeTransform, ConversionsGoThroughEveryParentsScaleRotationAndAnchor) {
    TestHarness h;
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setContentSize(Size(50, 40));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, 10);
    inner->setRotation(90);  // clockwise
    outer->addChild(inner);
    // The inner node's origin is at (-25, -20) from its anchor; turned 90 degrees clockwise it lies at
    // (10 - 20, 10 + 25) in outer space, then doubled and moved.
    Vec2 world = inner->convertToWorldSpace(Vec2(0, 0));
    EXPECT_TRUE(world.equals(Vec2(100 + 2 * (10 - 20), 200 + 2 * (10 + 25)), 1e-3f))
        << world.x << "," << world.y;
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_TRUE(back.equals(Vec2(0, 0), 1e-3f));
    EXPECT_TRUE(
        inner->convertToNodeSpaceAR(inner->convertToWorldSpace(Vec2(25, 20))).equals(Vec2(0, 0), 1e-3f));
}

TEST(NodeTransform, BoundingBoxIsTheScaledContentInParentSpace) {
    TestHarness h;
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 300);
    n->setScale(2.0f, 0.5f);
    Rect box = n->getBoundingBox();
    EXPECT_TRUE(box.equals(Rect(100, 287.5f, 200, 25))) << box.origin.x << "," << box.origin.y;
}

TEST(NodeTypes, ColourLayerFillsTheWindowAndDrawsOneQuad) {
    TestHarness h(Size(720, 1280));
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 135));
    scene->addChild(layer);
    h.runScene(scene);
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    EXPECT_EQ(layer->getOpacity(), 135);
    EXPECT_EQ(h.renderer().getQuadCount(), 1);
    layer->setVisible(false);
    h.step(1);
    EXPECT_EQ(h.renderer().getQuadCount(), 0);
}

}  // namespace
}  // namespace tf
