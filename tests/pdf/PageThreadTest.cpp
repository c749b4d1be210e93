#include "platform/pdf/PageThread.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

namespace zr::pdf {
namespace {

// A page that says which it is: its width and its one text.
void Fill(TMetafile& page, int number) {
    page.Metrics = {600, 600, number, 1000};
    page.Ops.clear();
    page.Ops.push_back(TTextOp{0, 0, 0, QString::number(number), nullptr});
}

QString TextOf(const TMetafile& page) {
    return std::get<TTextOp>(page.Ops.at(0)).Text;
}

// Every page is drawn, in order, as it was when it was pushed, however the caller changes
// the page it gets back; after Finish the next pages start the thread again.
TEST(PageThread, DrawsEveryPageInOrderAsItWasPushed) {
    std::vector<int> drawn;
    PageThread thread([&](const TMetafile& page) {
        EXPECT_EQ(TextOf(page), QString::number(page.Metrics.PageWidth));
        drawn.push_back(page.Metrics.PageWidth);
    });
    constexpr int Pages = int(PageThread::Depth) * 5 + 3;
    TMetafile page;
    for (int i = 0; i < Pages; ++i) {
        Fill(page, i);
        thread.Push(std::move(page));
        page.Ops.push_back(TLineOp{}); // the caller goes on with the page it got back
    }
    thread.Finish();
    ASSERT_EQ(drawn.size(), size_t(Pages));
    for (int i = 0; i < Pages; ++i)
        EXPECT_EQ(drawn[size_t(i)], i);

    Fill(page, Pages);
    thread.Push(std::move(page));
    thread.Finish();
    EXPECT_EQ(drawn.back(), Pages);
}

// A document of fewer pages than start the thread is drawn whole, in order, by Finish.
TEST(PageThread, AFewPagesAreDrawnByFinish) {
    std::vector<int> drawn;
    PageThread thread([&](const TMetafile& page) { drawn.push_back(page.Metrics.PageWidth); });
    TMetafile page;
    for (int i = 0; i + 1 < int(PageThread::WakeAt); ++i) {
        Fill(page, i);
        thread.Push(std::move(page));
    }
    EXPECT_TRUE(drawn.empty());
    thread.Finish();
    std::vector<int> expected(PageThread::WakeAt - 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(drawn, expected);
}

// A page that fails to draw is reported by a later call; no page after it is drawn.
TEST(PageThread, AFailedPageIsRaisedLaterAndThePagesAfterItAreDropped) {
    for (const bool raisedByPush : {true, false}) {
        SCOPED_TRACE(raisedByPush);
        std::vector<int> drawn;
        PageThread thread([&](const TMetafile& page) {
            if (page.Metrics.PageWidth == 2)
                throw std::runtime_error("disk full");
            drawn.push_back(page.Metrics.PageWidth);
        });
        TMetafile page;
        int pushed = 0;
        try {
            for (; pushed < (raisedByPush ? 100 : 3); ++pushed) {
                Fill(page, pushed);
                thread.Push(std::move(page));
            }
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disk full");
        }
        if (raisedByPush) {
            EXPECT_LT(pushed, 100);
        }
        EXPECT_THROW(thread.Finish(), std::runtime_error);
        EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
        Fill(page, 5);
        EXPECT_THROW(thread.Push(std::move(page)), std::runtime_error);
    }
}

} // namespace
} // namespace zr::pdf
