#pragma once

#include <QByteArray>

#include <vector>

/// Stands between the bytes of an XMPP stream and the XML reader, so that no tag costs the reader more than
/// its size. The reader checks a tag's attributes against each other, and looks each name up among the
/// namespaces in scope, so a tag with many of either costs it far more than its bytes. The filter follows
/// the tags, and a stanza with a tag past its bounds reaches the reader from that tag on as bare stand-ins
/// of the same nesting, the first of them in `passedOver`; its text and CDATA pass as they are. A tag is held
/// back until it ends, so the reader never starts one twice. What the reader would refuse anyway (a comment,
/// a document type, a tag that is not well-formed) it is spared: it gets "<<<<" instead, and nothing after.
class TagFilter {
public:
    /// The namespace of the stand-in that marks a stanza to be passed over.
    static constexpr auto passedOver = "urn:silkorbit:passed-over";

    /// Forgets all, for a new stream.
    void restart();
    /// What the reader may read of the bytes that have come so far.
    QByteArray pass(QByteArrayView bytes);

private:
    enum class State {
        Text,
        Markup,      ///< Just after '<'.
        StartTag,    ///< Outside the quotes of an attribute's value.
        Quoted,      ///< Inside them.
        EndTag,      ///< Held back whole, as a start tag is.
        Declaration, ///< After "<!", until it proves to be CDATA or something that the reader refuses.
        CData,
        Instruction, ///< The XML declaration, which the reader judges.
        Refused,     ///< The reader is given what it refuses, and nothing more.
    };

    qsizetype readText(QByteArrayView bytes, qsizetype at, QByteArray& out);
    void startMarkup(char byte, QByteArray& out);
    qsizetype readStartTag(QByteArrayView bytes, qsizetype at, QByteArray& out);
    qsizetype readQuoted(QByteArrayView bytes, qsizetype at, QByteArray& out);
    qsizetype readEndTag(QByteArrayView bytes, qsizetype at, QByteArray& out);
    void readDeclaration(char byte, QByteArray& out);
    /// Passes bytes up to the '>' that follows `closers` of `closer`.
    qsizetype passUntilClosed(QByteArrayView bytes, qsizetype at, char closer, int closers, QByteArray& out);
    /// Holds back the bytes up to the closer and it, or to the end where it has not come.
    qsizetype holdThrough(char closer, QByteArrayView bytes, qsizetype at, QByteArray& out);
    void hold(QByteArrayView bytes);
    void readName(char byte);
    void endName();
    void checkBounds();
    void openElement(QByteArray& out);
    void closeElement();
    bool isStandingIn() const;
    void refuse(QByteArray& out);

    State m_state = State::Text;
    QByteArray m_held; ///< The unfinished tag, unless it is to be replaced.
    bool m_isReplaced = false;
    // Of the start tag being read:
    qsizetype m_length = 0;
    qsizetype m_nameLength = 0;
    qsizetype m_longestName = 0;
    qsizetype m_matched = 0; ///< How much of the name being read spells a namespace declaration.
    bool m_isDeclaration = false;
    int m_attributes = 0;
    int m_declarations = 0;
    bool m_isEmpty = false; ///< Ends with "/>".
    char m_quote = 0;
    int m_closers = 0; ///< How many of the characters that end a CDATA section or an instruction came last.
    // Of the stream:
    int m_depth = 0;                           ///< Of the open elements, the stream's root among them.
    int m_standInDepth = 0;                    ///< The least depth of the open stand-ins; none when 0.
    int m_inScope = 0;                         ///< Namespace declarations of the open elements.
    std::vector<std::pair<int, int>> m_scopes; ///< Depth and declarations of each open element with any.
};
