/*
 * Holds the names and identifiers under which the library and its types are registered, as
 * compile-time text views that need no initialisation at run time. Clients bind to COM types by
 * these values, so changing one cuts off hosts already built against it. The identifiers are kept
 * as text with their braces, and nothing here parses them.
 */
#pragma once

#include <QStringView>

// The identity of the library and its types, as the hosts were built against them.
namespace curvana::ids {

inline constexpr QStringView typeLibraryName = u"Curvana";
inline constexpr QStringView typeLibrary = u"{8732EE25-E20C-44BA-B5BC-10615459268D}";
// The part before the dot repeats typeLibraryName, so the two have to change together.
inline constexpr QStringView programId = u"Curvana.ManageCurve";

inline constexpr QStringView manageCurveClass = u"{9F9DC2C4-89BD-4168-B306-11441379416E}";
inline constexpr QStringView manageCurveInterface = u"{AABA2EDE-1034-473D-AA47-E38C556C6509}"; // _ManageCurve
// Only the chart and its paper panel have an events identifier; the line and vertex types have
// just a class and an interface.
inline constexpr QStringView manageCurveEvents = u"{15880882-258C-4DD5-A080-A4F63ED1E902}"; // __ManageCurve
inline constexpr QStringView backGLClass = u"{65A6D96B-05B1-4D5B-8E35-E7A88C8D01F3}";
inline constexpr QStringView backGLInterface = u"{F0B03E0D-0015-4016-B107-CD07B00412ED}";
inline constexpr QStringView backGLEvents = u"{6180CD6B-0C6B-48CB-80E6-92D7D474E7B7}";
inline constexpr QStringView allPClass = u"{D723044E-66D6-4DF3-992B-10D988083B8D}";
inline constexpr QStringView allPInterface = u"{4E22EA1E-9FE1-480C-AE1C-EB00A2B89E45}";
inline constexpr QStringView allPsClass = u"{FA1C21F5-1930-4F06-97C6-A4E9BA79E89A}";
inline constexpr QStringView allPsInterface = u"{3C0692DF-2203-46F0-B3DD-5BF25C961D1F}";
inline constexpr QStringView cPClass = u"{1469D5E8-A01C-4F34-B0CD-D7D6C7E4E65E}";
inline constexpr QStringView cPInterface = u"{D3E6C076-DEA6-4A78-844A-8FB3287F68FC}";
inline constexpr QStringView cPsClass = u"{8698D5DC-BB7F-40C7-874D-733B71CF24C6}";
inline constexpr QStringView cPsInterface = u"{7F4223CB-1194-4B5C-B7E8-EABE6082104A}";

} // namespace curvana::ids
