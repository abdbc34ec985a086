#pragma once

// The registration identity of the control, shared by the library and its hosts.
namespace CelvixLib::Identity {

inline constexpr char kProgId[] = "CelvixLib.Celvix";
inline constexpr char kLibraryName[] = "CelvixLib";
inline constexpr char kVersion[] = "1.0";
// The library's file version, shown on its about page.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
inline constexpr int kLocale = 1033;
inline constexpr char kClassId[] = "{5C1E7A2D-3B94-4F0E-9A6C-2D8B41E7C0F3}";
inline constexpr char kInterfaceId[] = "{8F3D5B10-6E27-4C1A-B4D9-7A20C6E51B84}";      // _Celvix
inline constexpr char kEventInterfaceId[] = "{1A7C9E42-D05B-4B36-8E1F-93C4A7D26E05}"; // __Celvix
inline constexpr char kLibraryId[] = "{E24B6D71-9F38-4A05-B7C2-5D1E08F3A946}";
inline constexpr char kCboValuesInterfaceId[] =
    "{3B90F1C6-72A4-4D8E-A15B-C6E7D2409F13}"; // _cls_CboValues

} // namespace CelvixLib::Identity
