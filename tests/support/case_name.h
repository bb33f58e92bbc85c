// Names each row of a parameterised table after its `name` field, so a failure says which case.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace korvane::testing {

struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return row.param.name;
  }
};

}  // namespace korvane::testing
