#include "platform/picker/DarkroomController.h"

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int barHeight = 104;
constexpr int buttonWidth = 110;
constexpr int margin = 20;
constexpr int fontSize = 17;

} // namespace

bool DarkroomController::goBack()
{
    backTapped();
    return true;
}

void DarkroomController::viewDidLoad()
{
    setBackgroundColor(Qt::black);
    m_back = addButton("pickerCancel", 0, Qt::AlignLeft);
    m_back->setText("取消");
    m_back->setTitleColor(Qt::white);
    connect(m_back, &Button::clicked, this, &DarkroomController::backTapped);
    m_done = addButton("pickerDone", Screen::width() - buttonWidth, Qt::AlignRight);
    m_done->setTitleColor(Theme::accent);
    connect(m_done, &Button::clicked, this, &DarkroomController::doneTapped);
}

void DarkroomController::viewWillAppear()
{
    if (navigationController()->topViewController() == this)
        navigationController()->setNavigationBarHidden(true);
}

QRect DarkroomController::pictureFrame()
{
    return Screen::bounds().adjusted(0, Screen::statusBarHeight, 0, -barHeight);
}

QRect DarkroomController::barFrame()
{
    return {0, Screen::height() - barHeight, Screen::width(), barHeight};
}

Button* DarkroomController::addButton(const QString& name, int x, Qt::Alignment side)
{
    auto* button = new Button(this);
    button->setObjectName(name);
    button->setGeometry(x, barFrame().y(), buttonWidth, barHeight);
    button->setContentsMargins(margin, 0, margin, 0);
    button->setContentAlignment(side);
    button->setFontSize(fontSize);
    return button;
}
