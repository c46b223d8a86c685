// The order in which the request filters decide.
#include <gtest/gtest.h>

#include "browsing/engine/page_request.h"

namespace {
class TFixedFilter : public TRequestFilter {
 public:
  explicit TFixedFilter(TRequestVerdict verdict) : FVerdict(verdict) {}
  TRequestVerdict Verdict(const TPageRequest&) const override {
    ++Asked;
    return FVerdict;
  }
  mutable int Asked = 0;

 private:
  TRequestVerdict FVerdict;
};
}  // namespace

TEST(RequestFilters, TheFirstRefusalDecidesAndARemovedFilterIsNotAsked) {
  TFixedFilter allow(TRequestVerdict::Allow), refuse(TRequestVerdict::Refuse), later(TRequestVerdict::Refuse);
  TRequestFilters::Add(&allow);
  TRequestFilters::Add(&refuse);
  TRequestFilters::Add(&later);
  TRequestFilters::Add(&allow);  // a second add keeps its first place

  EXPECT_EQ(TRequestFilters::Verdict({}), TRequestVerdict::Refuse);
  EXPECT_EQ(allow.Asked, 1);
  EXPECT_EQ(later.Asked, 0);

  TRequestFilters::Remove(&refuse);
  TRequestFilters::Remove(&later);
  EXPECT_EQ(TRequestFilters::Verdict({}), TRequestVerdict::Allow);
  TRequestFilters::Remove(&allow);
}
