#include "framework/Base64.h"

#include <gtest/gtest.h>

#include "support/QtPrint.h"

TEST(Base64, WrapsLinesAndDecodesAroundLayout) {
    const QByteArray bytes(60, '\xA5');
    const QByteArray plain = bytes.toBase64();
    EXPECT_EQ(framework::EncodeBase64(bytes), plain);
    EXPECT_EQ(framework::EncodeBase64(bytes, 45), plain.left(45) + "\r\n" + plain.mid(45));
    EXPECT_EQ(framework::EncodeBase64(QByteArray(33, 'a'), 45), QByteArray(33, 'a').toBase64());
    EXPECT_EQ(framework::EncodeBase64(QByteArray(), 45), QByteArray());

    EXPECT_EQ(framework::DecodeBase64("\r\n\t\t" + plain.left(45) + "\r\n\t\t" + plain.mid(45) + "\r\n\t"), bytes);
    EXPECT_EQ(framework::DecodeBase64("aGVs bG8="), QByteArray("hello"));
    EXPECT_EQ(framework::DecodeBase64(""), QByteArray());
}
