#pragma once

// Rows of a parametrised test carry a `name`. The test takes it as its own
// name, and a failure prints it for GetParam() instead of the row's bytes.
// Bring PrintTo into the test's namespace (`using testing_rows::PrintTo;`) so
// that GoogleTest finds it for the rows declared there.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace tallywick::testing_rows {

template <typename Row>
concept NamedRow = requires(const Row& row) {
    std::string_view(row.name);
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

template <NamedRow Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return std::string(info.param.name);
}

}  // namespace tallywick::testing_rows
