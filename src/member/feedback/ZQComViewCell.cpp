#include "member/feedback/ZQComViewCell.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "member/form/Form.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Images.h"
#include "platform/ui/Theme.h"
#include "ui_ZQComViewCell.h"

#include <QDateTime>

namespace {

constexpr QColor replyBackground(252, 252, 252);
constexpr QColor replyTextColor(102, 102, 102);
constexpr int textFontSize = 15;
constexpr int widthAroundText = 80;
constexpr int heightAroundText = 80;
constexpr int tallestText = 600;
constexpr qreal halfTurn = 180;
constexpr auto turnDuration = 200ms;

} // namespace

ZQComViewCell::ZQComViewCell()
{
    Ui::ZQComViewCell ui;
    ui.setupUi(this);
    m_attachedHeaderphoto = ui.attachedHeaderphoto;
    m_attachedTitleLabel = ui.attachedTitleLabel;
    m_attachedDateLabel = ui.attachedDateLabel;
    m_infoLabel = ui.infoLabel;
    m_imgSpread = ui.imgSpread;
    m_attachedHeaderphoto->setContentMode(ImageView::ContentMode::AspectFill);
    m_attachedHeaderphoto->setCornerRadius(m_attachedHeaderphoto->width() / 2.0);
    m_attachedDateLabel->setTextColor(Theme::secondaryText);
    m_imgSpread->setContentMode(ImageView::ContentMode::Center);
}

int ZQComViewCell::cellHeightWithTxt(const QString& text)
{
    if (text.isEmpty())
        return heightAroundText;
    const QSize size = Fonts::textSize(text, Fonts::system(textFontSize), screenWidth() - widthAroundText);
    return std::min(size.height(), tallestText) + heightAroundText;
}

QString ZQComViewCell::getShowTimeByTimeInterval(double secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secondsSince1970)).toString("MM-dd HH:mm");
}

void ZQComViewCell::showTopic(const CommandTopic& topic)
{
    showRecord(topic);
    setBackgroundColor(Theme::surface);
    m_infoLabel->setTextColor(Form::gold);
    m_imgSpread->setVisible(topic.reply);
    setArrowAngle(topic.isSpread ? halfTurn : 0);
}

void ZQComViewCell::showReply(const ZQComModel& reply)
{
    showRecord(reply);
    setBackgroundColor(replyBackground);
    m_infoLabel->setTextColor(replyTextColor);
    m_imgSpread->hide();
}

void ZQComViewCell::showRecord(const ZQComModel& record)
{
    const UserModel& member = UserModel::shareManager();
    const bool byMember = record.source != 0;
    if (byMember)
        member.getHeadImg(member.avatar(), m_attachedHeaderphoto);
    else
        m_attachedHeaderphoto->setImageName(defaultHeadImgManager);
    m_attachedTitleLabel->setText(byMember ? "我" : "澜星锦册");
    m_attachedDateLabel->setText(record.created ? getShowTimeByTimeInterval(*record.created / 1000)
                                                : QString());
    m_infoLabel->setText(record.content);
}

void ZQComViewCell::turnArrow(bool spread)
{
    delete m_turn;
    const qreal from = spread ? 0 : halfTurn;
    m_turn = animate(this, turnDuration,
                     [this, from](qreal fraction) { setArrowAngle(from + fraction * halfTurn); });
}

void ZQComViewCell::prepareForReuse()
{
    delete m_turn;
}

void ZQComViewCell::setArrowAngle(qreal degrees)
{
    m_imgSpread->setImage(
        Images::named("iconSpread").transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
}
