#include "framework/Localization.h"
#include <gtest/gtest.h>

TEST(Localization, AnyLanguageAnswersTheDefaultUnchanged) {
    for (const char* lang : {"", "de", "fr-CA"}) {
        EXPECT_EQ(framework::GetLocalizedString("M.langX", QStringLiteral("&Select all…"), lang),
                  QStringLiteral("&Select all…"));
    }
}
