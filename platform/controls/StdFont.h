#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace zk::controls {

// The standard font object a container hands to its controls. It is shared by reference: a
// control that hands its font out lets the caller change it in place, and whoever shows the font
// listens to changed().
class StdFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName NOTIFY changed)
    Q_PROPERTY(double Size READ Size WRITE setSize NOTIFY changed)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold NOTIFY changed)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic NOTIFY changed)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline NOTIFY changed)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough NOTIFY changed)
    Q_PROPERTY(int Weight READ Weight WRITE setWeight NOTIFY changed)
    Q_PROPERTY(int Charset READ Charset WRITE setCharset NOTIFY changed)

public:
    explicit StdFont(QObject* parent = nullptr);
    StdFont(const QString& name, double size, QObject* parent = nullptr);

    QString Name() const { return name_; }
    double Size() const { return size_; }
    bool Bold() const { return weight_ >= 550; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }
    bool Strikethrough() const { return strikethrough_; }
    int Weight() const { return weight_; }
    int Charset() const { return charset_; }

    void setName(const QString& name);
    void setSize(double size);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setStrikethrough(bool strikethrough);
    void setWeight(int weight);
    void setCharset(int charset);

    // The font as stored, with the family name as given ("Arial").
    QFont toQFont() const;
    void assign(const QFont& font);
    // The font to draw and measure with: the Windows families are drawn with their metric twins.
    QFont screenFont() const;
    static QString screenFamily(const QString& family);

signals:
    void changed();

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    double size_ = 8.25;
    int weight_ = 400;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;
    int charset_ = 0;
};

} // namespace zk::controls
