#pragma once

#include "compose/inputbar/InputV.h"
#include "platform/ui/Theme.h"
#include "platform/ui/ViewController.h"
#include "support/MediaFiles.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

/// The least that an owner of the input bar does. It notes all that the bar tells it.
class BarOwner : public ViewController, public InputVcDelegate {
public:
    InputV* bar = nullptr;
    QStringList calls;
    QStringList texts;
    QList<QList<QImage>> picks;
    QList<VoiceClip> clips;

    /// The calls since this was last asked.
    QStringList takeCalls() { return std::exchange(calls, {}); }

private:
    void viewDidLoad() override
    {
        setBackgroundColor(Theme::background);
        bar = new InputV(this);
        bar->setOneInputVcDelegate(this);
        bar->setTyping(true);
        connect(bar, &InputV::liftChanged, this, &BarOwner::placeBar);
        placeBar();
    }

    void placeBar()
    {
        bar->setGeometry(0, height() - bar->heightOfUnderView() - bar->lift(), width(), bar->heightOfView());
    }

    void sendMsg(const QString& text) override
    {
        calls << "send";
        texts << text;
    }

    void heightOfInputNeedToChange(int) override
    {
        calls << "height";
        placeBar();
    }

    void boundsNeedToChange(int lift) override { calls << QString("lift %1").arg(lift); }
    void finishImagesPick(const QList<QImage>& pictures) override { picks.append(pictures); }
    void finishVoice(const VoiceClip& clip) override { clips << clip; }
    void presentMapVC() override { calls << "map"; }
    void goLastMsg() override { calls << "last"; }
    void goingToTyping() override { calls << "typing"; }
};

/// An input bar on a screen of its own.
class BarTest : public testing::Test {
protected:
    BarTest() { openScreen(); }

    /// Replaces the screen, and so the bar.
    void openScreen()
    {
        delete PhoneWindow::shared().rootViewController();
        owner = new BarOwner;
        Ui::showScreen(owner);
        bar = owner->bar;
    }

    template <typename Widget = QWidget>
    Widget* part(const QString& name) const
    {
        return bar->findChild<Widget*>(name);
    }

    MediaFiles media;
    BarOwner* owner = nullptr;
    InputV* bar = nullptr;
};
