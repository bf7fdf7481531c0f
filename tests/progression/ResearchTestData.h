#pragma once
// Small research data sets built in code for the research model tests.
#include <memory>
#include <string>

#include "progression/SOResearch.h"
#include "progression/SOResearchDatabase.h"

namespace research_test {

// A research priced 50 + 20 x L x 1.5^(L-1) rubies and timed 60 + 30 x L x 2^(L-1) seconds, with
// discount researches that take nothing off (0 and 1.0) unless a test gives them levels.
struct Lab {
  std::shared_ptr<SOResearch> rubyDiscount;  // 0 + 0.1 per level
  std::shared_ptr<SOResearch> timeDiscount;  // 1.0 + 0.25 per level

  Lab() {
    rubyDiscount = Make("RES-MAIN-RUBY-OFF", 0.0f, 0.1f);
    timeDiscount = Make("RES-MAIN-TIME-OFF", 1.0f, 0.25f);
  }

  std::shared_ptr<SOResearch> Make(std::string id, float baseValue = 1.0f, float additionPerLevel = 0.5f) const {
    auto research = std::make_shared<SOResearch>();
    research->id = id;
    research->researchID = std::move(id);
    research->researchName = "Research " + research->researchID;
    research->baseValue = baseValue;
    research->additionPerLevel = additionPerLevel;
    research->baseRubyCost = 50;
    research->rubyIncreasePerLvl = 20;
    research->rubyCostExpononent = 1.5f;
    research->baseSecondsReq = 60.0f;
    research->secondIncreasePerLvl = 30.0f;
    research->secondCostExponent = 2.0f;
    research->researchRubyDiscount = rubyDiscount ? rubyDiscount : research;
    research->researchTimeDiscount = timeDiscount ? timeDiscount : research;
    return research;
  }
};

// A database holding the lab's discount researches in the main list plus the given ones in the list
// their id picks, with slot prices 0, 100, 250, 500, 1000.
inline std::shared_ptr<SOResearchDatabase> MakeDatabase(const Lab& lab,
                                                        std::initializer_list<std::shared_ptr<SOResearch>> researches) {
  auto database = std::make_shared<SOResearchDatabase>();
  database->id = SOResearchDatabase::kAssetId;
  database->mainResearch = {lab.rubyDiscount, lab.timeDiscount};
  for (const auto& research : researches) {
    auto* list = const_cast<std::vector<std::shared_ptr<SOResearch>>*>(database->ListForID(research->researchID));
    if (list) list->push_back(research);
  }
  database->researchGemCosts = {0, 100, 250, 500, 1000};
  return database;
}

}  // namespace research_test
