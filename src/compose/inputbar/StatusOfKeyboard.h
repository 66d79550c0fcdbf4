#pragma once

/// What the input bar shows.
enum class StatusOfKeyboard {
    Emoji,      ///< The emoji pages.
    Recent,     ///< The recently used emoji.
    Text,       ///< The text box has the focus.
    None,       ///< The text row alone, at rest.
    Voice,      ///< The press-to-talk button.
    MoreAction, ///< The tiles for album, camera and place.
    MsgWant,    ///< The quick requests.
    TypeOrder,  ///< Nothing of its own.
};
