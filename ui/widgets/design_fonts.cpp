#include "ui/widgets/design_fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace plenova {

namespace {

constexpr int kCharacterHeight = 11;  // 8 pt at 96 dpi

QFont designFont(const QString& family, Weight weight) {
    QFont font(family);
    font.setPixelSize(kCharacterHeight);
    font.setBold(weight == Weight::Bold);
    return font;
}

// Resolved once: the answer does not change while the program runs. The installed families
// are read once; QFontDatabase::hasFamily resolves aliases through fontconfig at about a
// million instructions a question.
QFont resolveMsSansSerif8() {
    const QString family = firstInstalledFamily(
        QFontDatabase::families(),
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    return family.isEmpty() ? arial8() : designFont(family, Weight::Regular);
}

}  // namespace

QFont arial8(Weight weight) {
    // Shared: copies of one font share its resolved engine.
    static const QFont regular = designFont(QStringLiteral("Arial"), Weight::Regular);
    static const QFont bold = designFont(QStringLiteral("Arial"), Weight::Bold);
    return weight == Weight::Bold ? bold : regular;
}

QString firstInstalledFamily(const QStringList& installed, const QStringList& wanted) {
    for (const QString& name : wanted) {
        const QString ofAFoundry = name + QStringLiteral(" [");
        for (const QString& listed : installed) {
            if (listed.compare(name, Qt::CaseInsensitive) == 0 ||
                listed.startsWith(ofAFoundry, Qt::CaseInsensitive)) {
                return name;
            }
        }
    }
    return {};
}

QFont msSansSerif8() {
    static const QFont font = resolveMsSansSerif8();
    return font;
}

DesignApplicationFont::DesignApplicationFont() : saved_(QApplication::font()) {
    QApplication::setFont(arial8());
}

DesignApplicationFont::~DesignApplicationFont() {
    QApplication::setFont(saved_);
}

}  // namespace plenova
