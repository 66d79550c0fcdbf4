#include "member/profile/MineInfoViewController.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "foundation/widgets/EditeMineTableViewCell.h"
#include "foundation/widgets/UITableViewCommon.h"
#include "foundation/widgets/ZQ_Sheet.h"
#include "member/binding/PasswordViewController.h"
#include "member/form/Form.h"
#include "member/profile/AvatarChange.h"
#include "member/profile/EmailViewController.h"
#include "member/profile/GenderViewController.h"
#include "member/profile/HeaderTableViewCell.h"
#include "member/profile/NameViewController.h"
#include "member/profile/OAuthManager.h"
#include "member/profile/PhoneViewController.h"
#include "member/profile/QQViewController.h"
#include "member/profile/Sex.h"
#include "member/profile/TTViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/list/TableView.h"
#include "platform/picker/ImagePickerController.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatusOverlay.h"

namespace {

constexpr int topGap = 12;
constexpr int sectionGap = 20;
constexpr int avatarRowHeight = 90;
constexpr int lineIndent = 10;
constexpr int logoutFontSize = 17;
constexpr IndexPath avatarPath;
constexpr auto boundText = "已绑定";
constexpr auto unboundText = "未绑定";

} // namespace

struct MineInfoViewController::RowStyle {
    Row row;
    QString title;
    bool hasArrow = true;
    bool highlights = true;
};

const QList<QList<MineInfoViewController::RowStyle>> MineInfoViewController::sections{
    {
        {Row::Avatar, "头像"},
        {Row::Nickname, "昵称"},
        {.row = Row::Card, .title = "卡号", .hasArrow = false, .highlights = false},
        {.row = Row::Name, .title = "姓名", .hasArrow = false, .highlights = false},
        {Row::Sex, "性别"},
    },
    {
        {.row = Row::Identity, .title = "身份证号", .hasArrow = false, .highlights = false},
        {.row = Row::Phone, .title = "手机号", .highlights = false},
        {Row::Email, "邮箱"},
        {Row::QQ, "QQ号码"},
        {Row::Railway, "12306帐号"},
    },
    {
        {Row::Password, "修改卡密"},
        {Row::WeChat, "微信绑定"},
    },
};

MineInfoViewController::MineInfoViewController()
{
    setTitle("个人资料");
}

void MineInfoViewController::viewDidLoad()
{
    innerTableView();
    getUserInfo();
    NotificationCenter::observe(NotificationChangeAvator, this,
                                [this] { m_tableView->reloadRows(avatarPath); });
}

void MineInfoViewController::viewWillAppear()
{
    if (!m_alreadyLoad)
        m_tableView->reloadData();
}

void MineInfoViewController::innerTableView()
{
    m_tableView = new TableView(this);
    m_tableView->setObjectName("tableView");
    m_tableView->setGeometry(rect());
    m_tableView->setBackgroundColor(Form::background);
    auto* header = new QWidget;
    header->resize(width(), topGap);
    m_tableView->setTableHeaderView(header);
    m_tableView->setTableFooterView(makeFooter());
    m_tableView->setDelegate(this);
}

QWidget* MineInfoViewController::makeFooter()
{
    auto* footer = new QWidget;
    footer->resize(width(), sectionGap + Form::rowHeight);
    auto* button = new Button("退出登录", footer);
    button->setObjectName("logoutButton");
    button->setGeometry(0, sectionGap, width(), Form::rowHeight);
    button->setFontSize(logoutFontSize);
    button->setTitleColor(Qt::black);
    button->setBackgroundColor(Theme::surface);
    connect(button, &Button::clicked, this, &MineInfoViewController::logoutButtonAction);
    for (const int top : {button->geometry().top(), button->geometry().bottom()})
        new Hairline({0, top, width(), 1}, footer);
    return footer;
}

void MineInfoViewController::getUserInfo()
{
    KAPIServiceExtension::userInfo({}, {this, &MineInfoViewController::showUserInfo}, {});
}

void MineInfoViewController::showUserInfo(const QJsonObject& reply)
{
    m_scanDict = reply["data"].toObject();
    m_alreadyLoad = true;
    // The WeChat row may never be scrolled into view, and the record learns the state all the same.
    UserModel::shareManager().weixinBind = valueOf(Row::WeChat) == boundText;
    m_tableView->reloadData();
}

int MineInfoViewController::numberOfSections() const
{
    return static_cast<int>(sections.size());
}

int MineInfoViewController::numberOfRows(int section) const
{
    return static_cast<int>(sections[section].size());
}

int MineInfoViewController::heightForRow(IndexPath indexPath) const
{
    return indexPath == avatarPath ? avatarRowHeight : Form::rowHeight;
}

int MineInfoViewController::heightForHeader(int section) const
{
    return section == 0 ? 0 : sectionGap;
}

const MineInfoViewController::RowStyle& MineInfoViewController::styleOf(IndexPath indexPath)
{
    return sections[indexPath.section][indexPath.row];
}

TableViewCell* MineInfoViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    const RowStyle& style = styleOf(indexPath);
    TableViewCell* cell = style.row == Row::Avatar ? headerCell(style) : valueCell(style);
    UITableViewCommon::addLineforPlainCell(table, *cell, indexPath, lineIndent);
    return cell;
}

TableViewCell* MineInfoViewController::headerCell(const RowStyle& style)
{
    auto* cell = m_tableView->dequeue<HeaderTableViewCell>();
    cell->leftLabel()->setText(style.title);
    UserModel::shareManager().getHeadImg(valueOf(Row::Avatar), cell->headerImageView());
    return cell;
}

TableViewCell* MineInfoViewController::valueCell(const RowStyle& style)
{
    const QString value = valueOf(style.row);
    auto* cell = m_tableView->dequeue<EditeMineTableViewCell>();
    cell->leftLabel()->setText(style.title);
    cell->rightLabel()->setText(value);
    cell->forwardImageView()->setVisible(style.hasArrow);
    cell->setHighlightsOnPress(style.highlights);
    if (style.row == Row::WeChat)
        UserModel::shareManager().weixinBind = value == boundText;
    return cell;
}

QString MineInfoViewController::valueOf(Row row) const
{
    return m_changed.value(row, loadedValueOf(row));
}

QString MineInfoViewController::loadedValueOf(Row row) const
{
    const UserModel& member = UserModel::shareManager();
    switch (row) {
    case Row::Avatar:
        return m_scanDict["avatar"].toString();
    case Row::Nickname:
        return m_scanDict["nickname"].toString();
    case Row::Card:
        return m_scanDict["cardNum"].toString();
    case Row::Name:
        return member.name;
    case Row::Sex:
        return Sex::text(Json::integer(m_scanDict["sex"]));
    case Row::Identity:
        return member.identityCard;
    case Row::Phone:
        return member.phone;
    case Row::Email:
        return m_scanDict["email"].toString();
    case Row::QQ:
        return m_scanDict["qq"].toString();
    case Row::Railway:
        return m_scanDict["ttName"].toString();
    case Row::WeChat:
        return Json::integer(m_scanDict["weixinBind"]) == 1 ? boundText : unboundText;
    case Row::Password:
        break;
    }
    return {};
}

void MineInfoViewController::setValue(Row row, const QString& text)
{
    m_changed.insert(row, text);
    m_tableView->reloadData();
}

void MineInfoViewController::didSelectRow(IndexPath indexPath)
{
    switch (const Row row = styleOf(indexPath).row) {
    case Row::Avatar:
        return presentCustomAlertViewController();
    case Row::Nickname:
        return openEditor(row, new NameViewController, &NameViewController::setBackNameValue);
    case Row::Sex:
        return openEditor(row, new GenderViewController, &GenderViewController::setBackGenderValue);
    case Row::Phone:
        return openEditor(row, new PhoneViewController, &PhoneViewController::setBackPhoneValue);
    case Row::Email:
        return openEditor(row, new EmailViewController, &EmailViewController::setBackEmailValue);
    case Row::QQ:
        return openEditor(row, new QQViewController, &QQViewController::setBackQQValue);
    case Row::Railway:
        return openRailwayEditor();
    case Row::Password:
        return push(new PasswordViewController);
    case Row::WeChat:
        return bindWeChat();
    case Row::Card:
    case Row::Name:
    case Row::Identity:
        break;
    }
}

template <typename Editor>
void MineInfoViewController::openEditor(Row row, Editor* editor,
                                        void (Editor::*setBackBlock)(const Callback<const QString&>&))
{
    editor->value = valueOf(row);
    (editor->*setBackBlock)({this, [this, row](const QString& text) { setValue(row, text); }});
    push(editor);
}

void MineInfoViewController::openRailwayEditor()
{
    auto* editor = new TTViewController;
    editor->value2 = UserModel::shareManager().ttPs;
    openEditor(Row::Railway, editor, &TTViewController::setBackTTNameValue);
}

void MineInfoViewController::bindWeChat()
{
    const auto showState = [this](const QString& state) {
        setValue(Row::WeChat, state == OAuthManager::boundValue ? boundText : unboundText);
    };
    OAuthManager::sharedManager().backWeixinValue = {this, showState};
    OAuthManager::requestAuthorisation();
}

void MineInfoViewController::presentCustomAlertViewController()
{
    if (AvatarChange::isUnderWay())
        return StatusOverlay::showInfo("头像正在上传");
    auto* sheet = new ZQ_Sheet({"从手机相册选择", "拍照"});
    sheet->Click = {this, [this, sheet](int index) {
                        pickAvatar(index == 1);
                        sheet->hiddenSheet();
                    }};
    sheet->showInWindow();
}

void MineInfoViewController::pickAvatar(bool fromCamera)
{
    using Source = ImagePickerController::Source;
    const Source source = fromCamera ? Source::Camera : Source::PhotoLibrary;
    if (!ImagePickerController::isSourceTypeAvailable(source)) {
        if (fromCamera)
            printLog("设备不支持拍照");
        return;
    }
    auto* picker = new ImagePickerController(source);
    picker->allowsEditing = true;
    picker->didFinishPicking = {this, [this, picker](const QImage& picture) {
                                    saveImage(picture);
                                    picker->dismiss();
                                }};
    picker->didCancel = {picker, [picker] { picker->dismiss(); }};
    present(picker);
}

void MineInfoViewController::saveImage(const QImage& picture)
{
    if (picture.isNull())
        return;
    if (auto* cell = qobject_cast<HeaderTableViewCell*>(m_tableView->cellForRow(avatarPath)))
        cell->headerImageView()->setImage(picture);
    AvatarChange::start(picture);
}

void MineInfoViewController::logoutButtonAction()
{
    const auto chosen = [](int button) {
        if (button == 1)
            SessionDelegate::shared().loginOutUnexpected({});
    };
    Alert::show("提示", "确定退出么？", {"取消", "确定"}, {this, chosen});
}
