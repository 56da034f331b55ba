#pragma once
#include <QDockWidget>

class NuvPresentation;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;

// The property panel dock. It holds the style presets, the object library
// and the three document lights.
class TovraProperty : public QDockWidget
{
    Q_OBJECT
public:
    explicit TovraProperty(QWidget* parent = nullptr);

    void loadObjectLibrary();
    void loadShapeStyle();
    void loadTextStyle();
    void setPresentation(NuvPresentation* document);
    void cancelEditLight();
    // Applies a style fragment to every selected node as one undo step. With
    // textFormat, each node's values of the fragment's keys are read before
    // and after the change, for formats the fragment does not spell out.
    void setStyle(QString style, bool textFormat);

    QTabWidget* m_pObjectLibrary;
    QListWidget* m_pShapeStyles;
    QListWidget* m_pTextStyles;
    QPushButton* m_pEditLight;
    QGroupBox* m_lightGroups[3];

public slots:
    void on_btn_BackGround();
    // Puts the format brush's copied style on the nodes it was brushed onto.
    void on_formatingStyle();

private:
    void leaveLightEditing();
    void fillPresetList(QListWidget* list, const QString& pattern, const QString& payload);
    QListWidget* libraryTab(const QString& folder, const QString& title);
    void showLights(NuvPresentation* document);
};
