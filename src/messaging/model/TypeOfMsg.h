#pragma once

/// The kind of a transcript row. Every location is `LocationMine` and every order `OrderCustomer`,
/// whoever sent it.
enum class TypeOfMsg {
    TxtMine,
    TxtOfCustomer,
    VoiceMine,
    VoiceOfCustomer,
    ImgMine,
    ImgOfCustomer,
    OrderCustomer,
    LocationMine,
    None,
};
