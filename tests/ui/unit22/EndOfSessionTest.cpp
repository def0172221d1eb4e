// The session ends (logout, shutdown: a termination signal) while a timing is taken out for a change:
// nobody is there to answer, so the timing goes back unchanged without a question and the program ends.
// Closed by the user, the program still asks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <cstring>

#include "EditorHarness.h"
#include "EndOnSignal.h"
#include "core/Files.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

#ifdef Q_OS_UNIX
void deliverPending() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Ending {
    const char* name;
    bool bySignal;
    std::deque<bool> answers;  // to the put-back question
    int asked;
    bool putBack;
};

const Ending kEndings[] = {
    {"TerminationSignal", true, {}, 0, true},
    {"ClosedAndPutBack", false, {true}, 1, true},
    {"ClosedAndLetGo", false, {false}, 1, false},
};

class EndOfSession : public ::testing::TestWithParam<Ending> {};

TEST_P(EndOfSession, ATakenOutTimingAtTheEnd) {
    const Ending& c = GetParam();
    EditorHarness e;
    e.openTheClient();
    e.pick("DnyPozadd", 1);
    e.clickSlot(54);
    e.pick("TKazdyden", 7);
    e.pick("DelkaDokud", 2);
    e.click("Zapsat");
    ASSERT_EQ(EditorHarness::entered().count(), 1);
    const KlientTiming saved = EditorHarness::entered()[1];

    e.clickLine("SeznamprehlKr", 0);
    e.click("Upravit");
    ASSERT_EQ(EditorHarness::entered().count(), 0);
    ASSERT_TRUE(e.editor().editor().takenOutTiming());

    TForm21& form = e.h.form();
    form.show();
    const qsizetype askedBefore = e.h.dialogs.confirmations.size();
    const long long before = e.h.clock.elapsedMs();
    e.h.dialogs.answers = c.answers;
    EndOnSignal endOnSignal(EndOnSignal::closing(*e.h.lifetime, form));
    if (c.bySignal) {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        deliverPending();
    } else {
        form.close();
    }

    EXPECT_EQ(e.h.dialogs.confirmations.size() - askedBefore, c.asked);
    EXPECT_EQ(e.h.ended, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(fileExists(files::privatePath(files::kRunOVXim)));
    EXPECT_LT(e.h.clock.elapsedMs() - before, 5000);  // the session does not wait long
    EXPECT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
    const ScheduleTable entered = EditorHarness::entered();
    ASSERT_EQ(entered.count(), c.putBack ? 1 : 0);
    if (c.putBack) {
        EXPECT_EQ(std::memcmp(&entered[1], &saved, sizeof saved), 0) << "put back unchanged";
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, EndOfSession, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace orvana
