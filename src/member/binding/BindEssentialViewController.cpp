#include "member/binding/BindEssentialViewController.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/QMRCheckingOfInput.h"
#include "member/binding/BindFailViewController.h"
#include "member/binding/BindSuccessViewController.h"
#include "member/binding/PasswordForm.h"
#include "member/form/Form.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/list/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextField.h"

#include <QHBoxLayout>

namespace {

constexpr QColor background(60, 60, 60);
constexpr QColor captionColor(204, 204, 204);
constexpr QColor borderColor(107, 107, 107);
constexpr QColor placeholderColor(102, 102, 102);

constexpr int logoMargin = 10;
constexpr int cardHeight = 15;
constexpr int cardOverhang = 4; ///< Of the labels, above and below their row.
constexpr int cardGap = 3;
constexpr int cardFontSize = 16;
constexpr int rowHeight = 40;
constexpr int captionWidth = 110;
constexpr int captionFontSize = 17;
constexpr int fieldLeft = Form::margin + captionWidth;
constexpr int fieldRadius = 4;
constexpr int fieldInset = 7;
constexpr int noticeHeight = 60;
constexpr int noticeFontSize = 12;
constexpr QSize buttonSize(300, 40);
constexpr int buttonFontSize = 18;
constexpr int buttonRadius = 5;

/// A keyboard's height, and a margin above it.
constexpr int roomBelowField = 216 + 80;
constexpr auto liftDuration = 300ms;

/// What a small screen saves on, so that it shows the whole form.
struct Metrics {
    int logoSide;
    int spacing;
    int fieldFontSize;
};
constexpr Metrics roomy{100, 16, 15};
constexpr Metrics compact{76, 8, 14};
constexpr int shortestRoomyScreen = 640;

const Metrics& metrics()
{
    return Screen::height() >= shortestRoomyScreen ? roomy : compact;
}

bool require(bool condition, const QString& errorText)
{
    if (!condition)
        StatusOverlay::showError(errorText);
    return condition;
}

} // namespace

void BindEssentialViewController::viewDidLoad()
{
    setBackgroundColor(background);
    setTitle("持卡人绑定");
    navigationController()->setBarTintColor(Qt::black);

    m_scrollView = new ScrollView(this);
    m_scrollView->setGeometry(rect());
    connect(m_scrollView, &ScrollView::tapped, this, &BindEssentialViewController::viewTapped);

    addLogo();
    addCardNumber();
    m_nameTextField = addRow("name", "姓名:", "  请输入名字");
    m_idenTextField = addRow("iden", "身份证号码:", "  请输入身份证号码");
    m_phoneTextField = addRow("phone", "手机号码:", "  请输入手机号码");
    m_psNewTextField = addRow("psNew", "输入新卡密:", "  请输入新卡密");
    m_queryTextField = addRow("query", "确认新卡密:", "  请确认新卡密");
    m_psNewTextField->setSecure(true);
    m_queryTextField->setSecure(true);
    addNotice();
    addButton();
}

QRect BindEssentialViewController::appendFrame(QSize size, int gapBelow)
{
    const int top = m_scrollView->contentHeight();
    m_scrollView->setContentHeight(top + size.height() + gapBelow);
    return {QPoint((width() - size.width()) / 2, top), size};
}

void BindEssentialViewController::addLogo()
{
    m_scrollView->setContentHeight(logoMargin);
    auto* headerImage = new ImageView("bindlogo", m_scrollView->contentView());
    headerImage->setGeometry(appendFrame({metrics().logoSide, metrics().logoSide}, logoMargin));
}

void BindEssentialViewController::addCardNumber()
{
    auto* row = new QWidget(m_scrollView->contentView());
    row->setGeometry(
        appendFrame({width(), cardHeight}, roomy.spacing).adjusted(0, -cardOverhang, 0, cardOverhang));
    auto* bumLable = new Label("VIP Number:", cardFontSize, captionColor, row);
    auto* num = new Label(UserModel::shareManager().cardNum, cardFontSize, captionColor, row);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(Form::margin, 0, Form::margin, 0);
    layout->setSpacing(cardGap);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addWidget(bumLable);
    layout->addWidget(num);
}

TextField* BindEssentialViewController::addRow(const QString& name, const QString& caption,
                                               const QString& placeholder)
{
    const int top = appendFrame({width(), rowHeight}, metrics().spacing).top();
    auto* label = new Label(caption, captionFontSize, captionColor, m_scrollView->contentView());
    label->setObjectName(name + "Label");
    label->setGeometry(Form::margin, top, captionWidth, rowHeight);

    auto* field = new TextField(m_scrollView->contentView());
    field->setObjectName(name + "TextField");
    field->setGeometry(fieldLeft, top, width() - fieldLeft - Form::margin, rowHeight);
    field->setFontSize(metrics().fieldFontSize);
    field->setBorder(1, borderColor);
    field->setCornerRadius(fieldRadius);
    field->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    field->setTextColor(Qt::white);
    field->setPlaceholderText(placeholder);
    field->setPlaceholderColor(placeholderColor);
    // The placeholder brings its own indent; typed text gets the same.
    connect(field, &TextField::textChanged, field,
            [field](const QString& text) { field->setInsets(text.isEmpty() ? 0 : fieldInset, 0); });
    connect(field, &TextField::returnPressed, this, &BindEssentialViewController::viewTapped);
    connect(field, &TextField::beganEditing, this, [this, field] { liftAboveKeyboard(field); });
    connect(field, &TextField::endedEditing, m_scrollView, [this] { moveTo(0); });
    return field;
}

void BindEssentialViewController::addNotice()
{
    auto* noticeLabel = new Label("温馨提醒：为确保服务体验和持卡人身份安全，姓名及身份证号码需实名制对应，"
                                  "请仔细核对，一经确定不得修改。",
                                  noticeFontSize, captionColor, m_scrollView->contentView());
    noticeLabel->setWordWrap(true);
    const int noticeWidth = m_queryTextField->width();
    QRect frame = appendFrame({noticeWidth, std::max(noticeHeight, noticeLabel->heightForWidth(noticeWidth))},
                              metrics().spacing);
    frame.moveLeft(fieldLeft);
    noticeLabel->setGeometry(frame);
}

void BindEssentialViewController::addButton()
{
    Button* button = Button::primary("确认绑定", m_scrollView->contentView());
    button->setObjectName("sureButton");
    button->setFontSize(buttonFontSize);
    button->setCornerRadius(buttonRadius);
    button->setGeometry(
        appendFrame(buttonSize.boundedTo({width() - 2 * Form::margin, height()}), metrics().spacing));
    connect(button, &Button::clicked, this, &BindEssentialViewController::viewTapped);
    connect(button, &Button::clicked, this, &BindEssentialViewController::bundle);
}

void BindEssentialViewController::viewTapped()
{
    PhoneWindow::shared().endEditing();
}

void BindEssentialViewController::liftAboveKeyboard(const TextField* field)
{
    const int bottom = field->y() + field->height();
    if (const int offset = height() - (bottom + roomBelowField); offset <= 0)
        moveTo(offset);
}

void BindEssentialViewController::moveTo(int top)
{
    // It grows as it rises, so that it still reaches the bottom of the screen.
    animateFrame(m_scrollView, rect().adjusted(0, top, 0, 0), liftDuration);
}

void BindEssentialViewController::bundle()
{
    if (!checkHolder() || !checkPassword())
        return;
    const ApiParameters entries{{"name", m_nameTextField->text()},
                                {"phone", m_phoneTextField->text()},
                                {"identityCard", m_idenTextField->text()},
                                {"password", m_psNewTextField->text()}};
    m_request.send(KAPIServiceExtension::updateUserInfoFor, entries,
                   {this, [this, entries](const QJsonObject& reply) { succeed(entries, reply["data"]); }},
                   {this, [this] { present(new BindFailViewController); }});
}

bool BindEssentialViewController::checkHolder() const
{
    return require(!m_nameTextField->text().isEmpty(), "姓名不能为空")
           && require(!m_idenTextField->text().isEmpty(), "身份证号码不能为空")
           && require(!m_phoneTextField->text().isEmpty(), "手机号码不能为空")
           && QMRCheckingOfInput::checkMobileNumber(m_phoneTextField->text(), true);
}

bool BindEssentialViewController::checkPassword() const
{
    const QString password = m_psNewTextField->text();
    return require(!password.isEmpty(), "新卡密不能为空")
           && require(!m_queryTextField->text().isEmpty(), "确认新卡密不能为空")
           && require(password == m_queryTextField->text(), "两次新卡密输入不一致")
           && require(password.size() >= PasswordForm::shortest && password.size() <= PasswordForm::longest,
                      PasswordForm::wrongLengthText);
}

void BindEssentialViewController::succeed(const ApiParameters& sent, const QJsonValue& data)
{
    UserModel& member = UserModel::shareManager();
    member.membership = data["membership"].toString();
    member.name = sent["name"];
    member.identityCard = sent["identityCard"];
    member.phone = sent["phone"];
    UserDefaults::setValue(DefaultsKey::helloWordsMember, member.id);
    if (data["msg"].isString())
        UserDefaults::setValue(DefaultsKey::helloWords, data["msg"].toString());
    else
        UserDefaults::remove(DefaultsKey::helloWords);
    NotificationCenter::post(NotificationMembershipChanged);
    present(new BindSuccessViewController);
}
