#pragma once

#include "member/feedback/CommandTopic.h"
#include "platform/list/TableViewCell.h"

#include <QPointer>
#include <QVariantAnimation>

class ImageView;
class Label;

/// A complaint, or a reply under it.
class ZQComViewCell : public TableViewCell {
    Q_OBJECT

public:
    ZQComViewCell();

    static int cellHeightWithTxt(const QString& text);
    static QString getShowTimeByTimeInterval(double secondsSince1970);

    void showTopic(const CommandTopic& topic);
    void showReply(const ZQComModel& reply);
    /// Animates the arrow to point up, for an open topic, or down.
    void turnArrow(bool spread);

protected:
    void prepareForReuse() override;

private:
    void showRecord(const ZQComModel& record);
    void setArrowAngle(qreal degrees);

    ImageView* m_attachedHeaderphoto;
    Label* m_attachedTitleLabel;
    Label* m_attachedDateLabel;
    Label* m_infoLabel;
    ImageView* m_imgSpread;
    QPointer<QVariantAnimation> m_turn;
};
