#pragma once

#include <QString>

// The main window as the study object drives it. The main window implements it and lends itself
// while it lives; with none lent (tests, start-up) the calls do nothing.
class MainWindowHook {
public:
    virtual ~MainWindowHook() = default;
    // 1 sets the menus for "a study is open", 2 for "no study".
    virtual void ControlaMenu(int menu) = 0;
    // Shows or hides one band of the main tool-band container by key ("WHATIF", "HACCP",
    // "FMEA", "PHA", "HAZOP", "ITENS", "PHAPERIGOEVENTO", "CUSTO").
    virtual void SetToolBandVisible(const QString& sKey, bool bVisible) = 0;
    // The active screen has changed (cls_Estudo::TelaAtiva): the commands that act on it follow.
    virtual void TelaAtivaEspecificada() {}
    // Removes the buttons of the personalised toolbar and hides its band.
    virtual void ClearCustomToolbar() = 0;
    // Rebuilds the study tree from the open study (after its sectors changed).
    virtual void MontaArvoreEstudo() {}
};

MainWindowHook* MainWindow();
void SetMainWindow(MainWindowHook* window);
// Clears the hook only while it still holds window.
void ReleaseMainWindow(MainWindowHook* window);
