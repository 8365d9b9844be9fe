/*
 * Checks that SingleWindow hands out one tracked window per type, builds another only once that
 * one is gone or forgotten, and moves it between parents on request. The ask helpers pass in the
 * function that builds a Probe, and Probe counts its constructions, which tells a reused window
 * from a rebuilt one. The tracked window outlives a single call, so each test deletes its own
 * before it ends.
 */
#include "platform/ui/SingleWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

// Each test uses a window kind of its own, so no test sees another's window.
template <int Kind>
class Probe : public QWidget {
public:
    explicit Probe(QWidget* parent = nullptr) : QWidget(parent) { ++built; }
    // There is a separate count for each Kind. It only rises, so tests that loop set it back to 0
    // at the start of a round.
    static inline int built = 0;
};

template <int Kind>
Probe<Kind>* ask() {
    return SingleWindow<Probe<Kind>>::obtain([] { return new Probe<Kind>(); });
}

template <int Kind>
Probe<Kind>* askOn(QWidget* parent, bool evenWhenShowing = false) {
    return SingleWindow<Probe<Kind>>::obtainOn(parent, [](QWidget* on) { return new Probe<Kind>(on); },
                                               evenWhenShowing);
}

// No event loop runs in these tests, so a deleteLater would stay pending. Naming the event type
// carries the deletions out here, and the null receiver covers every object.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(SingleWindow, EveryAskGetsTheOneWindowWhileItLives) {
    using W = Probe<1>;
    EXPECT_FALSE(SingleWindow<W>::exists());
    EXPECT_EQ(SingleWindow<W>::existing(), nullptr);
    W* first = ask<1>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ask<1>(), first);
    EXPECT_EQ(ask<1>(), first);
    EXPECT_EQ(W::built, 1);
    EXPECT_TRUE(SingleWindow<W>::exists());
    EXPECT_EQ(SingleWindow<W>::existing(), first);
    delete first;
}

// However the window goes, the next ask builds a new one and never hands out the old.
TEST(SingleWindow, AWindowThatIsGoneIsBuiltAfresh) {
    using W = Probe<2>;
    enum class Going { Deleted, ClosedDeletingItself, DeletedLater, ForgottenWhileAlive };
    for (Going going : {Going::Deleted, Going::ClosedDeletingItself, Going::DeletedLater, Going::ForgottenWhileAlive}) {
        SCOPED_TRACE(static_cast<int>(going));
        W::built = 0;
        W* old = ask<2>();
        // Filled only in the forgotten case, where the old window is still alive and needs an
        // owner until the round ends.
        std::unique_ptr<W> keep;
        switch (going) {
        case Going::Deleted:
            delete old;
            break;
        case Going::ClosedDeletingItself:
            old->setAttribute(Qt::WA_DeleteOnClose);
            old->show();
            old->close();
            // A window with WA_DeleteOnClose is deleted through deleteLater, so it still exists
            // when close returns.
            runDeferredDeletes();
            break;
        case Going::DeletedLater:
            old->deleteLater();
            runDeferredDeletes();
            break;
        case Going::ForgottenWhileAlive:
            SingleWindow<W>::forget(old);
            keep.reset(old);
            break;
        }
        EXPECT_FALSE(SingleWindow<W>::exists());
        W* fresh = ask<2>();
        EXPECT_EQ(W::built, 2);
        // Addresses are compared only while the old window lives, since a new window may be given
        // the address of a deleted one.
        EXPECT_TRUE(keep == nullptr || fresh != keep.get());
        EXPECT_EQ(ask<2>(), fresh);
        delete fresh;
    }
}

TEST(SingleWindow, ForgettingAnotherWindowKeepsTheOne) {
    using W = Probe<3>;
    W* one = ask<3>();
    // Built directly and not through obtain, so it was never the tracked window; forgetting it
    // must leave the tracked one in place.
    W other;
    SingleWindow<W>::forget(&other);
    EXPECT_EQ(SingleWindow<W>::existing(), one);
    delete one;
}

// A window asked for on another parent moves there while it is hidden; a showing window
// stays where it is unless the caller moves it even then.
TEST(SingleWindow, AWindowMovesToTheParentItIsAskedForOn) {
    using W = Probe<4>;
    QWidget a, b;
    struct Case {
        bool showing;
        bool evenWhenShowing;
        bool moves;
    };
    const Case cases[] = {
        {false, false, true},
        {false, true, true},
        {true, false, false},
        {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "showing " << c.showing << " even " << c.evenWhenShowing);
        W::built = 0;
        W* w = askOn<4>(&a);
        ASSERT_EQ(w->parentWidget(), &a);
        // Qt's plain setParent drops the window type, so a dialog moved that way would turn into
        // an embedded widget. The type is set before showing because setWindowFlags hides the
        // widget.
        w->setWindowFlags(Qt::Dialog);
        ASSERT_EQ(w->parentWidget(), &a);
        if (c.showing) {
            a.show();
            w->show();
        }
        EXPECT_EQ(askOn<4>(&b, c.evenWhenShowing), w);
        EXPECT_EQ(W::built, 1);
        // The window stays on its first parent in one case of the four: showing, and not asked to
        // move even then.
        EXPECT_EQ(w->parentWidget(), c.moves ? &b : &a);
        // Moved or not, it keeps its kind of window.
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        delete w;
        a.hide();
    }
}

} // namespace
