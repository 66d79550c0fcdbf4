#include "platform/ui/Stage.h"

#include "platform/ui/Animation.h"
#include "platform/ui/PhoneWindow.h"

#include <QApplication>

namespace {

using Appearance = ViewController::Appearance;

constexpr auto slideDuration = 300ms;
constexpr qreal parallax = 0.3; ///< How far the covered screen of a push moves along.

QList<QPointer<QVariantAnimation>> slides;

} // namespace

Stage::Stage(QWidget* parent)
    : QWidget(parent)
{
}

void Stage::add(QWidget* view)
{
    view->setParent(this);
    view->hide();
    view->setGeometry(rect());
}

void Stage::change(QWidget* view, ViewController* screen, Motion motion, const Callback<>& done)
{
    // Ending the earlier change can start another, from an appearance call. That one is newer than this.
    const quint64 thisChange = ++m_latestChange;
    finishChange();
    if (thisChange != m_latestChange || view == m_current.view) {
        done();
        return;
    }
    m_changing = true;
    m_done = done;
    m_leaving = std::exchange(m_current, {view, screen});
    if (m_leaving.view && m_leaving.view->isAncestorOf(QApplication::focusWidget()))
        PhoneWindow::shared().endEditing();
    if (m_leaving.screen)
        m_leaving.screen->setAppearance(Appearance::Disappearing);

    const bool slidesIn = motion != Motion::None && m_appearance == Appearance::Appeared && m_leaving.view;
    if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared)
        revealCurrent();
    if (!m_changing || m_current.view != view)
        return;
    if (slidesIn)
        slide(motion);
    else
        finishChange();
}

void Stage::setAppearance(Appearance appearance)
{
    m_appearance = appearance;
    if (appearance == Appearance::Appearing)
        revealCurrent();
    else if (m_current.screen && !(m_changing && appearance == Appearance::Appeared))
        m_current.screen->setAppearance(appearance);
}

bool Stage::isAnyMoving()
{
    slides.removeIf(
        [](const auto& slide) { return !slide || slide->state() == QAbstractAnimation::Stopped; });
    return !slides.isEmpty();
}

void Stage::resizeEvent(QResizeEvent*)
{
    if (m_current.view)
        m_current.view->resize(size());
}

void Stage::slide(Motion motion)
{
    const bool uncovers = motion == Motion::Pop || motion == Motion::Dismiss;
    if (const auto front = uncovers ? m_leaving.view : m_current.view)
        front->raise();
    place(motion, 0);
    m_slide = animate(this, slideDuration, [this, motion](qreal fraction) { place(motion, fraction); },
                      {this, &Stage::finishChange});
    slides.append(m_slide);
}

void Stage::place(Motion motion, qreal fraction)
{
    if (!m_current.view || !m_leaving.view)
        return;
    const bool uncovers = motion == Motion::Pop || motion == Motion::Dismiss;
    QWidget* front = uncovers ? m_leaving.view : m_current.view;
    QWidget* back = uncovers ? m_current.view : m_leaving.view;
    const qreal covered = uncovers ? 1 - fraction : fraction;
    if (motion == Motion::Present || motion == Motion::Dismiss) {
        front->move(0, qRound(height() * (1 - covered)));
    } else {
        front->move(qRound(width() * (1 - covered)), 0);
        back->move(qRound(-width() * parallax * covered), 0);
    }
}

void Stage::finishChange()
{
    if (!std::exchange(m_changing, false))
        return;
    if (m_slide)
        m_slide->stop();
    const Callback<> done = std::exchange(m_done, {});
    const Scene left = std::exchange(m_leaving, {});
    if (m_current.view)
        m_current.view->move(0, 0);
    if (left.view)
        left.view->hide();
    if (left.screen)
        left.screen->setAppearance(Appearance::Disappeared);
    setAppearance(m_appearance);
    done();
}

void Stage::revealCurrent()
{
    const Scene scene = m_current;
    if (!scene.view)
        return;
    scene.view->setGeometry(rect());
    // Shown only after loading, so that the views made there are shown with it.
    scene.screen->setAppearance(Appearance::Appearing);
    if (scene.view && scene.view == m_current.view)
        scene.view->show();
}
