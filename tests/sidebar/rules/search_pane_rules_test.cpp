#include "sidebar/search_pane_rules.h"

#include <gtest/gtest.h>

using TRoute = TSearchPaneRules::TRoute;

TEST(SearchPaneRules, LinksAimedAtTheMainWindowLeaveThePaneAndDefAddressesStayInIt) {
  TSearchPaneRules rules;
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "").Route, TRoute::Pane);
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "_main").Route, TRoute::MainWindow);
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "", "_main").Route, TRoute::MainWindow);
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "results", "_main").Route, TRoute::Pane);
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "_MAIN").Route, TRoute::Pane);

  const TSearchPaneRules::TDecision def = rules.BeforeNavigate("def:https://search.test/?q=a", "_main");
  EXPECT_EQ(def.Route, TRoute::PaneAddress);
  EXPECT_EQ(def.Address, "https://search.test/?q=a");
  // The pane's own load of that address is not looked at again.
  EXPECT_EQ(rules.BeforeNavigate("https://search.test/?q=a", "_main").Route, TRoute::Pane);
  EXPECT_EQ(rules.BeforeNavigate("https://example.com/", "_main").Route, TRoute::MainWindow);
}

TEST(SearchPaneRules, ANavigationTheSideBarStartedStaysInThePaneOnce) {
  TSearchPaneRules rules;
  rules.SkipNextNavigate();
  EXPECT_EQ(rules.BeforeNavigate("DEF:https://a.test/", "_main").Route, TRoute::Pane);
  EXPECT_EQ(rules.BeforeNavigate("https://a.test/", "_main").Route, TRoute::MainWindow);
}
