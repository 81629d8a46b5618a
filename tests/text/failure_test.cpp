#include "text/failure.h"

#include <gtest/gtest.h>

#include <new>

namespace tallywick {
namespace {

TEST(Failure, EveryExceptionBecomesAFailureTheUserIsToldOf) {
    EXPECT_EQ(AsFailure(Failure(53, "File not found")).Number(), 53);
    EXPECT_EQ(AsFailure(Failure(53, "File not found")).Description(), "File not found");
    EXPECT_EQ(AsFailure(std::bad_alloc()).Number(), 7);
    EXPECT_EQ(AsFailure(std::bad_alloc()).Description(), "Out of memory");
    EXPECT_EQ(AsFailure(std::length_error("basic_string::_M_create")).Number(), 51);
}

TEST(Failure, TitleHasABlankBeforeANumberOfZeroOrMore) {
    EXPECT_EQ(FailureTitle(Failure(7, "")), "Error 7 occured");
    EXPECT_EQ(FailureTitle(Failure(0, "")), "Error 0 occured");
    EXPECT_EQ(FailureTitle(Failure(-7, "")), "Error-7 occured");
}

}  // namespace
}  // namespace tallywick
