#pragma once

#include "economy/ids/currency_type.h"
#include "economy/ids/map_id.h"
#include "engine/canvas/sprite.h"
#include "foundation/number/number.h"

#include <string>

namespace Fennowick
{
struct AbsoluteCurrency;

/// An amount to show: what price buttons, rewards and the balance tables carry.
struct CurrencyInfo
{
    Number Value;
    CurrencyType Type = CurrencyType::Soft;
    /// The city whose coin stands beside a soft amount.
    MapId SourceWalletId = MapId::Map0;

    static CurrencyInfo FromAbsoluteCurrency(const AbsoluteCurrency& currency);

    /// An amount beyond 32 bits, such as the price past an upgrade's last level,
    /// reads as the nearest limit.
    int IntValue() const;
    std::string Emoji() const { return GetEmoji(SourceWalletId, Type); }
    std::string EmojiName() const { return GetEmojiName(SourceWalletId, Type); }
    std::string TimerEmoji() const { return GetTimerEmoji(SourceWalletId, Type); }
    std::string TimerEmojiName() const { return GetTimerEmojiName(SourceWalletId, Type); }
    Sprite Icon() const { return GetEmojiIcon(SourceWalletId, Type); }
    Sprite HighQualityIcon() const { return GetHighQualityIcon(SourceWalletId, Type); }
    std::string ToFormattedString() const { return ToFormattedString(Value, Type); }
    /// The icon and the short form, for hard amounts too.
    std::string ToEmojiString() const;
    /// The same, at the end of `out`.
    void AppendEmojiString(std::string& out) const;

    /// "1 234 567" for hard currency, "1.23M" for soft.
    static std::string ToFormattedString(Number value, CurrencyType type);
    /// The name of the inline sprite: "Hard", or "Soft" and the city's number.
    static std::string GetEmojiName(MapId map, CurrencyType type);
    /// The rich-text tag of that sprite, with a space after it.
    static std::string GetEmoji(MapId map, CurrencyType type);
    /// The inline sprite of a production rate.
    static std::string GetTimerEmojiName(MapId map, CurrencyType type);
    static std::string GetTimerEmoji(MapId map, CurrencyType type);
    static Sprite GetEmojiIcon(MapId map, CurrencyType type);
    static Sprite GetHighQualityIcon(MapId map, CurrencyType type);
};
} // namespace Fennowick
