/*
 * Opens the system's maths library and one that does not exist, and checks that lookups give a
 * callable function or null, with the first failure kept as the error.
 */
#include "engine/base/SharedLibrary.h"

#include <gmock/gmock.h>

namespace verdantia {
namespace {

using testing::HasSubstr;

TEST(SharedLibrary, GivesTheFunctionsThatItHasAndSaysWhyOfThoseThatItHasNot) {
    SharedLibrary maths("libm.so.6");
    EXPECT_EQ(maths.error(), "");
    const auto cosine = maths.find<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);

    EXPECT_EQ(maths.find<double(double)>("no_such_function"), nullptr);
    EXPECT_THAT(maths.error(), HasSubstr("no_such_function"));
    // The first reason stays.
    maths.find<double(double)>("another_missing_one");
    EXPECT_THAT(maths.error(), HasSubstr("no_such_function"));

    // A library that fails to open still makes a usable object, whose lookups give null.
    SharedLibrary missing("libno-such-library.so.9");
    EXPECT_THAT(missing.error(), HasSubstr("libno-such-library.so.9"));
    EXPECT_EQ(missing.find<double(double)>("cos"), nullptr);
}

} // namespace
} // namespace verdantia
