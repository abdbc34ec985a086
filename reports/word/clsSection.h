#pragma once

#include "platform/word/Application.h"

#include <memory>

class clsTable;

// Cursor on one section of the document (numbered from 1; 0 until a number is given).
class clsSection {
public:
    clsSection();
    ~clsSection();

    short iSection = 0;
    std::shared_ptr<zk::word::Application> objWord;

    void AddSection(int Orientation);
    // Turns the section's pages: 1 portrait, 2 landscape; other codes change nothing.
    void SetOrientation(int Orientation);
    short Count();
    clsTable& Table(short iTable);
    void AddParagraph();
    double Height();
    double Width();
    void ChangePosition(short ToSection);
    void Delete();

private:
    std::unique_ptr<clsTable> m_table;
};
