/*
 * Turns event parameters into short texts and passes them to the backend, at once or after its
 * dependency check. SendFirebaseEvent is the one way in: the pipeline calls it for the game's
 * events, and the standard events reach it through SendStandardEvent. Events that arrive during
 * the check gather in one process-wide queue, which empties itself when the result is raised.
 */
#include "services/analytics/firebase_analytics_manager.h"

#include "economy/ids/currency_type.h"
#include "foundation/text/string_extensions.h"
#include "platform/services/instance.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_manager_interface.h"

namespace Fennowick::FirebaseAnalyticsManager
{
namespace
{

constexpr int MaxValueLength = 100;

struct PendingFirebaseEvents
{
    std::vector<std::pair<std::string, Platform::EventParameters>> Events;
    Subscription Result;

    void Dispatch(const IAnalyticsBackend& firebase)
    {
        // The subscription serves one result only. The queue is emptied before sending, so an
        // event queued meanwhile cannot disturb the loop.
        Result.Unsubscribe();
        for (const auto& [name, parameters] : std::exchange(Events, {}))
            if (firebase.Available())
                firebase.App()->Analytics().LogEvent(name, parameters);
    }
};

// Null becomes an empty text and a bool a capitalised word. Everything else is cut, so a stack
// trace that LogException limited to 500 characters leaves here with 100 at most.
std::string TextOf(const Value& value)
{
    if (value.IsNull())
        return {};
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    return StringExtensions::Truncate(value.AsText(), MaxValueLength);
}

// Goes straight to this sink and not through AnalyticsManager::SendEvent, so the gate is asked
// inside SendFirebaseEvent, as the event is not forced.
void SendStandardEvent(const std::string& name, const Value& parameters = Value::Object())
{
    AnalyticsManager::Instance().SendSafeEvent([&] { SendFirebaseEvent(name, parameters, false); });
}

}

void SendFirebaseEvent(const std::string& eventName, const Value& parameters, bool force)
{
    IAnalyticsBackend* firebase = AnalyticsManager::Instance().Backend();
    // Force skips the gate but not the need for a backend.
    if (!firebase || (!force && !AnalyticsManager::Instance().CanSendEvents()))
        return;

    Platform::EventParameters texts;
    for (const Value::Member& member : parameters.Members())
        texts.emplace_back(member.Key, TextOf(member.Content));

    if (firebase->IsCheckingDependencies())
    {
        auto& pending = Platform::InstanceOf<PendingFirebaseEvents>();
        // Only the first waiting event subscribes; later ones join its queue. A second
        // subscription would replace the first for no gain.
        if (pending.Events.empty())
            pending.Result =
                firebase->OnFirebaseDependenciesResult.Subscribe([&pending, firebase] { pending.Dispatch(*firebase); });
        pending.Events.emplace_back(eventName, std::move(texts));
    }
    else if (firebase->Available())
        firebase->App()->Analytics().LogEvent(eventName, texts);
}

void FirebaseTutorialStart()
{
    SendStandardEvent("tutorial_begin");
}

void FirebaseTutorialEnd()
{
    SendStandardEvent("tutorial_complete");
}

void FirebaseLevelUp()
{
    SendStandardEvent("level_up");
}

void FirebaseAdImpression(const Ads::PaidAdDetails& paidAdDetails)
{
    SendStandardEvent("ad_impression", AdImpressionParameters(paidAdDetails));
}

void FirebaseHardCurrencyEarned(int amount)
{
    SendStandardEvent("earn_virtual_currency",
                      Value::Object({{"virtual_currency_name", EnumName(CurrencyType::Hard)}, {"value", amount}}));
}

void FirebaseHardCurrencySpent(int amount, HardCurrencySpentSource source)
{
    SendStandardEvent("spend_virtual_currency", Value::Object({{"virtual_currency_name", EnumName(CurrencyType::Hard)},
                                                               {"item_name", EnumName(source)},
                                                               {"value", amount}}));
}

Value AdImpressionParameters(const Ads::PaidAdDetails& paidAdDetails)
{
    // The value is passed on as it comes, with no conversion to the fixed currency.
    return Value::Object({{"ad_platform", "AppLovin"},
                          {"ad_source", paidAdDetails.AdapterName},
                          {"ad_unit_name", paidAdDetails.AdUnitId},
                          {"ad_format", paidAdDetails.AdType},
                          {"value", paidAdDetails.Value},
                          {"currency", "USD"}});
}

}
