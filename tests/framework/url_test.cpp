#include "framework/Url.h"

#include <gtest/gtest.h>

// Text in, the URL the desktop gets (fully encoded), or "" when the text is refused.
TEST(Url, FixesWhatAUrlCannotCarryAndNothingElse) {
    struct Case {
        const char* text;
        const char* url;
    };
    const Case cases[] = {
        // Valid addresses pass unchanged: existing escapes are not encoded twice.
        {"https://www.pendrake.example/apps/obrx_windows.php", "https://www.pendrake.example/apps/obrx_windows.php"},
        {"https://twitter.com/intent/tweet?text=a%20b&url=https%3A%2F%2Fx.example",
         "https://twitter.com/intent/tweet?text=a%20b&url=https%3A%2F%2Fx.example"},
        {"https://payments.example/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=PNDRK2021",
         "https://payments.example/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=PNDRK2021"},
        // Spaces, stray percent signs, line ends and non-ASCII are escaped.
        {"mailto:support@pendrake.example?subject=Obrelix Studio Support&body=Line 1\r\n100% sure",
         "mailto:support@pendrake.example?subject=Obrelix%20Studio%20Support&body=Line%201%0D%0A100%25%20sure"},
        {"mailto:a@b.example?subject=%zz%4", "mailto:a@b.example?subject=%25zz%254"},
        {"mailto:jörg@b.example?subject=Grüße •", "mailto:j%C3%B6rg@b.example?subject=Gr%C3%BC%C3%9Fe%20%E2%80%A2"},
        {"mailto:a@b.example?body=\t😀", "mailto:a@b.example?body=%09%F0%9F%98%80"},
        {"mailto:", "mailto:"},
        {"HTTP://Example.COM/Path", "http://example.com/Path"},
        {"https://bücher.example/", "https://xn--bcher-kva.example/"},
        // Only web and mail addresses, and web addresses need a host.
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"obrelix.example", ""},
        {"-e https://x.example", ""},
        {"https:///nohost", ""},
        {"https://bad host.example/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QUrl url = framework::UrlForDesktop(QString::fromUtf8(c.text));
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), QString::fromUtf8(c.url)) << c.text;
        EXPECT_EQ(url.isValid(), *c.url != '\0') << c.text;
    }
}
