#pragma once

#include "messaging/transcript/ModelOfMsgCellBasic.h"
#include "platform/list/TableViewCell.h"

#include <QPainterPath>
#include <QPointer>

class ActivityIndicator;
class Button;
class ImageView;
class Label;

/// A row of the transcript: the time, the sender's avatar and name, the send state and a bubble.
/// A cell serves one side for its whole life, and a subclass fills the bubble.
class ChatCell : public TableViewCell {
    Q_OBJECT

public:
    enum class Part { Background, Avatar, Bubble };

    static int heightFor(const ModelOfMsgCellBasic& model, QSize bubble);

    void showModel(ModelOfMsgCellBasic& model, QSize bubble);
    /// None once the row has been deleted.
    ModelOfMsgCellBasic* model() const { return m_model; }
    /// With its tail, in the cell.
    QRect bubbleFrame() const { return m_bubble; }
    /// Where the latest touch came down.
    Part pressedPart() const { return m_pressedPart; }

signals:
    void resendTapped();

protected:
    static constexpr int tailWidth = 6;

    explicit ChatCell(bool mine);

    /// Copies what it shows from the model, which may be gone by the time the cell is painted.
    virtual void showContent(ModelOfMsgCellBasic& model) = 0;
    virtual void paintBubble(QPainter& painter) = 0;

    bool isMine() const { return m_mine; }
    /// The bubble without its tail.
    QRect body() const;
    QPainterPath roundedBody() const;
    /// Fills the body and the tail in the colour of the cell's side.
    void paintBalloon(QPainter& painter) const;
    QColor textColor() const;
    /// Lives until the cell leaves its row: the receiver of whatever is loaded or observed for that row.
    QObject* rowContext() const { return m_rowContext.get(); }

    void prepareForReuse() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showMemberAvatar();
    void showButler(const ModelOfMsgCellBasic& model);
    void showSendState(StatusOfSend status);
    void layOut(const ModelOfMsgCellBasic& model, QSize bubble);

    bool m_mine;
    QPointer<ModelOfMsgCellBasic> m_model;
    std::unique_ptr<QObject> m_rowContext;
    Label* m_time;
    Label* m_name;
    ImageView* m_avatar;
    ActivityIndicator* m_sendingMark;
    Button* m_failureMark;
    QRect m_bubble;
    Part m_pressedPart = Part::Background;
};
