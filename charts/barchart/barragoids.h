/*
 * Holds the fixed names and GUID strings by which COM hosts find the bar chart library, its
 * classes and their interfaces. They are compile-time views of literals, so they need no
 * initialisation and stay valid for the whole run. A host keeps the values it was built with, so
 * changing one cuts that host off from the type.
 */
#pragma once

#include <QStringView>

// The identity of the library and its types, as the hosts were built against them.
namespace barrago::ids {

inline constexpr QStringView typeLibraryName = u"Barrago";
inline constexpr QStringView typeLibrary = u"{0AAAB977-BEF4-4C33-92CE-F41AF1FB8C74}";
// A programmatic identifier in COM's library.class form, whose first part matches typeLibraryName.
inline constexpr QStringView programId = u"Barrago.HengDao";

inline constexpr QStringView hengDaoClass = u"{0D4B9BF1-E3EC-4ECF-BE58-EE6F37BDB8A4}";
inline constexpr QStringView hengDaoInterface = u"{B827AE3E-F341-4D28-809A-57B5AFABD43A}"; // _HengDao
inline constexpr QStringView hengDaoEvents = u"{C4C74C93-A50A-4AB1-A566-5B8845B7FB8B}";    // __HengDao
inline constexpr QStringView backZTClass = u"{E36E60CD-9CC0-4F66-943C-E92EC071112D}";
inline constexpr QStringView backZTInterface = u"{7A44C0C2-816A-447C-9AF5-D053B8A2330F}";
inline constexpr QStringView backZTEvents = u"{427077AB-39A1-46EA-916A-3A23F575A5E6}";
// The types from here on have a class and an interface identity but none for events.
inline constexpr QStringView allPClass = u"{A180BC22-3F89-446F-A16F-64C81D38E038}";
inline constexpr QStringView allPInterface = u"{FF818ED0-35B3-460B-9B17-EA9EC75E96DE}";
inline constexpr QStringView allPsClass = u"{FF5309CA-8253-486A-B52B-59C48F434F6A}";
inline constexpr QStringView allPsInterface = u"{2020AC37-C965-413B-AE07-28BA16E26D84}";
inline constexpr QStringView cPClass = u"{CFA828F9-1A0C-4B9E-A200-C7FD54894B97}";
inline constexpr QStringView cPInterface = u"{40C06A5D-A8AD-4019-A7C6-4F4202BBD462}";
inline constexpr QStringView cPsClass = u"{F7ABF812-2155-4F9C-A5EF-1FC5BD6EC5C8}";
inline constexpr QStringView cPsInterface = u"{2B3DCE1E-9C63-493A-B6DA-236FC88C2BF5}";

} // namespace barrago::ids
