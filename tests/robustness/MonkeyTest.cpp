#include "kit/stage/Stage.h"
#include "robustness/Robustness.h"

#include <QImage>
#include <QQuickItem>

using namespace std::chrono_literals;

namespace {

void collectControls(QQuickItem &item, QList<QQuickItem *> &controls)
{
    for (QQuickItem *child : item.childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickAbstractButton") || child->inherits("QQuickMouseArea")
            || child->inherits("QQuickTextInput") || child->inherits("QQuickTextEdit"))
            controls.append(child);
        collectControls(*child, controls);
    }
}

/// The seed picks the role too: a banker, a member, and the two trials in turn.
class Monkey : public Robustness, public testing::WithParamInterface<int>
{
protected:
    void enter()
    {
        switch (GetParam() % 4) {
        case 0:
            return submitLogin("banker", "123456");
        case 1:
            return submitLogin("player1", "123456");
        default:
            screen().tap("btn_touristLogin");
            screen().tap(GetParam() % 4 == 2 ? "btn_Banker" : "btn_Player");
        }
    }

    /// On a control of the topmost layer that has any, so that most taps do something.
    void tapAControl()
    {
        QList<QQuickItem *> controls;
        screen().shows("Backdrop"); // Lays out what has just appeared.
        collectControls(context().stage.layer(Stage::Layer::PopUps), controls);
        if (controls.isEmpty())
            collectControls(context().stage.layer(Stage::Layer::MainView), controls);
        if (controls.isEmpty())
            return;

        QQuickItem *control = controls[below(controls.size())];
        const QPointF centre = control->mapToScene(control->boundingRect().center());
        if (QRectF({}, windowSize).contains(centre))
            screen().tapAt(centre);
    }

    void typeSomething()
    {
        for (int count = below(9); count > 0; --count) {
            static constexpr std::array keys{Qt::Key_1,   Qt::Key_9,     Qt::Key_0,     Qt::Key_Period,
                                             Qt::Key_A,   Qt::Key_Less,  Qt::Key_Space, Qt::Key_Backspace,
                                             Qt::Key_Tab, Qt::Key_Return};
            screen().key(keys[below(keys.size())]);
        }
    }

    void act()
    {
        const int roll = below(100);
        if (roll < 58)
            tapAControl();
        else if (roll < 66)
            typeSomething();
        else if (roll < 70)
            screen().drag("Backdrop", QPointF(below(500) - 250, below(500) - 250));
        else if (roll < 76)
            screen().backKey();
        else if (roll < 78)
            server.drop();
        else if (roll < 84)
            server.nextPhase();
        else if (roll < 86)
            screen().advance(Milliseconds(below(9000)));
        screen().advance(Milliseconds(below(2) * below(600)));
    }

    int below(qsizetype bound) { return m_random.bounded(int(bound)); }

private:
    QRandomGenerator m_random{quint32(GetParam())};
};

// A crash, a hang, a sanitizer's report and any warning of a form all fail this.
TEST_P(Monkey, CanAlwaysGetOut)
{
    goTo({"InitFace", "", ""});
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        enter();
        for (int step = 0; step < 150; ++step) {
            act();
            if (step % 10 == 0)
                screen().grab();
        }
        ASSERT_TRUE(getBackToLogin());
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, Monkey, testing::Range(0, 8));

} // namespace
