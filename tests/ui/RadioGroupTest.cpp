// The radio group: items added and cleared by code, and a reaction that runs whenever the selected
// index changes to an item, by the user or by the window's own code, and never otherwise.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <functional>
#include <vector>

#include "RadioGroup.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

struct Step {
    const char* what;
    std::function<void(RadioGroup&)> act;
    std::vector<int> reactions;  // the reactions this step runs, with their index
    int index;                   // the selection after it
};

// A click of the user on an item (the button's own click, which a mouse click runs too).
void click(RadioGroup& g, int item) { g.itemButton(item)->click(); }

TEST(RadioGroup, TheReactionRunsWhenTheSelectedIndexChangesToAnItem) {
    ensureApplication();
    RadioGroup group;
    group.setObjectName(QStringLiteral("TKazdyden"));
    group.resize(105, 317);
    group.show();
    std::vector<int> reactions;
    QObject::connect(&group, &RadioGroup::itemSelected, [&](int index) { reactions.push_back(index); });

    const Step steps[] = {
        {"items added select nothing",
         [](RadioGroup& g) {
             g.setItems({"---", "1 h", "2 h", "3 h"});
         },
         {},
         -1},
        {"code selects an item", [](RadioGroup& g) { g.setItemIndex(0); }, {0}, 0},
        {"code selects the selected item", [](RadioGroup& g) { g.setItemIndex(0); }, {}, 0},
        {"the user clicks another item", [](RadioGroup& g) { click(g, 2); }, {2}, 2},
        {"the user clicks the selected item", [](RadioGroup& g) { click(g, 2); }, {}, 2},
        {"code clears the selection", [](RadioGroup& g) { g.setItemIndex(-1); }, {}, -1},
        {"code selects after a clear", [](RadioGroup& g) { g.setItemIndex(2); }, {2}, 2},
        {"an index that names no item clears", [](RadioGroup& g) { g.setItemIndex(9); }, {}, -1},
        {"the user selects after a clear", [](RadioGroup& g) { click(g, 1); }, {1}, 1},
        {"clearing the items clears the selection", [](RadioGroup& g) { g.clearItems(); }, {}, -1},
        {"new items, the first selected by code",
         [](RadioGroup& g) {
             g.setItems({"a", "b"});
             g.setItemIndex(0);
         },
         {0},
         0},
        {"replacing the items clears the selection",
         [](RadioGroup& g) {
             g.setItems({"x", "y", "z"});
         },
         {},
         -1},
    };
    for (const Step& step : steps) {
        reactions.clear();
        step.act(group);
        EXPECT_EQ(reactions, step.reactions) << step.what;
        EXPECT_EQ(group.itemIndex(), step.index) << step.what;
        for (int i = 0; i < group.count(); ++i)
            EXPECT_EQ(group.itemButton(i)->isChecked(), i == step.index) << step.what << ", item " << i;
    }
}

TEST(RadioGroup, ItemsAreNamedAfterTheGroupAndFillItEvenly) {
    ensureApplication();
    RadioGroup group;
    group.setObjectName(QStringLiteral("VyberPC"));
    group.resize(137, 241);
    for (int k = 1; k <= 9; ++k) group.addItem(QString::number(k));
    EXPECT_EQ(group.items(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(group.findChild<QRadioButton*>(QStringLiteral("VyberPC_3")), group.itemButton(2));
    const int height = group.itemButton(0)->height();
    for (int i = 0; i < group.count(); ++i) {
        const QRect r = group.itemButton(i)->geometry();
        EXPECT_EQ(r.height(), height) << i;
        EXPECT_TRUE(group.rect().contains(r)) << i;
        if (i > 0) {
            EXPECT_EQ(r.top(), group.itemButton(i - 1)->geometry().bottom() + 1) << i;
        }
    }
    // Two columns side by side.
    group.setColumns(2);
    EXPECT_EQ(group.itemButton(5)->y(), group.itemButton(0)->y());
    EXPECT_GT(group.itemButton(5)->x(), group.itemButton(0)->geometry().right());
}

TEST(RadioGroup, AReactionMayRebuildItsOwnGroup) {
    ensureApplication();
    RadioGroup group;
    group.resize(136, 584);
    group.show();
    group.setItems({"a", "b", "c"});
    int reactions = 0;
    QObject::connect(&group, &RadioGroup::itemSelected, [&](int) {
        if (++reactions > 1) return;
        // The day choice is rebuilt from inside its own reaction, the item clicked included.
        group.setItems({"d", "e"});
        group.setItemIndex(1);
    });
    click(group, 2);
    EXPECT_EQ(reactions, 2);
    EXPECT_EQ(group.items(), (QStringList{"d", "e"}));
    EXPECT_EQ(group.itemIndex(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 2);
}

}  // namespace
}  // namespace orvana
