// MessageBox tests: each notice is logged, recorded and handed to the presenter.
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using tf::MessageBox;
using tf::testing_support::LogCapture;

namespace {

TEST(MessageBoxTest, NoticesAreLoggedRecordedAndPresented) {
    MessageBox::clearRecorded();
    LogCapture log;
    std::vector<std::string> presented;
    MessageBox::setPresenter(
        [&](const std::string& text, const std::string& title) { presented.push_back(title + "|" + text); });

    MessageBox::show("Saved to the album", "");
    MessageBox::show("Could not save", "Error");
    EXPECT_TRUE(log.contains("Saved to the album"));
    EXPECT_EQ(presented, (std::vector<std::string>{"|Saved to the album", "Error|Could not save"}));
    auto recorded = MessageBox::recorded();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[1].text, "Could not save");
    EXPECT_EQ(recorded[1].title, "Error");

    // Without a presenter the notice is still recorded.
    MessageBox::setPresenter(nullptr);
    MessageBox::show("headless", "");
    EXPECT_EQ(presented.size(), 2u);
    EXPECT_EQ(MessageBox::recorded().size(), 3u);
    MessageBox::clearRecorded();
    EXPECT_TRUE(MessageBox::recorded().empty());
}

}  // namespace
