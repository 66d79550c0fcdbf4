#pragma once

#include "platform/ui/ViewController.h"

class QVariantAnimation;

/// Shows one of a container's screens at a time, with the transitions and appearance calls between them.
class Stage : public QWidget {
    Q_OBJECT

public:
    enum class Motion { None, Push, Pop, Present, Dismiss };

    explicit Stage(QWidget* parent);

    /// Takes ownership of a view that is, or holds, a screen.
    void add(QWidget* view);
    /// Changes to the screen in `view`. A change that is still under way here ends at once.
    void change(QWidget* view, ViewController* screen, Motion motion, const Callback<>& done = {});
    /// The container's own appearance, which the current screen follows.
    void setAppearance(ViewController::Appearance appearance);

    /// Whether any screen of the application is sliding; the window takes no input meanwhile.
    static bool isAnyMoving();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Scene {
        QPointer<QWidget> view;
        QPointer<ViewController> screen;
    };

    void slide(Motion motion);
    void place(Motion motion, qreal fraction);
    void finishChange();
    void revealCurrent();

    Scene m_current;
    Scene m_leaving;
    Callback<> m_done;
    QPointer<QVariantAnimation> m_slide;
    ViewController::Appearance m_appearance = ViewController::Appearance::Disappeared;
    quint64 m_latestChange = 0;
    bool m_changing = false;
};
