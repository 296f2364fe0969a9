// A row of choices that goes on on a new line where the next one does not fit.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/qt_flow_layout.hpp"

namespace hw {
namespace {

struct Row {
    QWidget owner;
    std::vector<QWidget*> items;

    Row() {
        auto* flow = new FlowLayout(10);
        owner.setLayout(flow);
        for (const int width : {100, 300, 150}) {
            auto* item = new QWidget(&owner);
            item->setFixedSize(width, 20);
            flow->addWidget(item);
            items.push_back(item);
        }
    }
    void lay_out(int width) {
        owner.layout()->setGeometry(QRect(0, 0, width, owner.layout()->heightForWidth(width)));
    }
};

TEST(FlowLayout, ItemsStandSideBySideWhileTheyFitAndGoOnOnANewLineWhenNot) {
    Row row;
    const struct {
        int width;
        std::vector<QPoint> places;
        int height;
    } cases[] = {
        {600, {{0, 0}, {110, 0}, {420, 0}}, 20},  // all on one line
        {570, {{0, 0}, {110, 0}, {420, 0}}, 20},  // exactly as wide as the line
        {569, {{0, 0}, {110, 0}, {0, 30}}, 50},   // a pixel short: the last one goes below
        {300, {{0, 0}, {0, 30}, {0, 60}}, 80},    // each on a line of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        row.lay_out(c.width);
        EXPECT_EQ(row.owner.layout()->heightForWidth(c.width), c.height);
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            EXPECT_EQ(row.items[i]->pos(), c.places[i]) << "item " << i;
        }
    }
}

TEST(FlowLayout, ItIsAsNarrowAsItsWidestItemAndWouldRatherBeOneLine) {
    Row row;
    EXPECT_EQ(row.owner.layout()->minimumSize(), QSize(300, 20));
    EXPECT_EQ(row.owner.layout()->sizeHint(), QSize(570, 20));
}

}  // namespace
}  // namespace hw
