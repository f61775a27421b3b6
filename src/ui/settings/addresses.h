#pragma once

#include "foundation/pools/resources_database.h"

#include <string>

namespace Fennowick
{

/// Where the game sends the player for what lies outside it.
struct Addresses : ResourcesDatabase<Addresses>
{
    std::string PrivacyPolicy, TermsAndConditions, SupportMail;
    /// The game's page in the store is this followed by its id there.
    std::string StorePages;
    std::string AppleID, GooglePlayID;

    /// Throws if the table is missing.
    static const Addresses& Get();

    static void Describe(auto& fields, auto& self)
    {
        fields("privacyPolicy", self.PrivacyPolicy)("termsAndConditions", self.TermsAndConditions)("supportMail",
                                                                                                   self.SupportMail);
        fields("storePages", self.StorePages)("appleID", self.AppleID)("googlePlayID", self.GooglePlayID);
    }
};

}
