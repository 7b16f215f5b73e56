/*
 * Throws reader and file-open errors and checks that handlers for their filer and stream base
 * classes catch them, message intact.
 */
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(Exceptions, FilerErrorsAreStreamErrors) {
    try {
        throw EReadError("Stream read error");
    } catch (const EStreamError& E) {
        EXPECT_EQ(E.Message(), "Stream read error");
        EXPECT_STREQ(E.what(), "Stream read error");
    }
    EXPECT_THROW(throw EClassNotFound("Class TFoo not found"), EFilerError);
    EXPECT_THROW(throw EFOpenError("x"), EStreamError);
}
