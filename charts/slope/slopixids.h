/*
 * Gathers the fixed names and identifiers under which the library and its types are known to
 * hosts. Hosts look types up by these values, so changing one cuts off those already built against
 * it. The constants are inline, so including the header in several sources still gives one
 * definition of each.
 */
#pragma once

#include <QStringView>

// The identity of the library and its types, as the hosts were built against them.
namespace slopix::ids {

inline constexpr QStringView typeLibraryName = u"Slopix";
inline constexpr QStringView typeLibrary = u"{E27A288A-329E-4367-8629-B806CA997BD7}";
inline constexpr int locale = 1033;
// The part before the dot repeats typeLibraryName, so the two must change together.
inline constexpr QStringView programId = u"Slopix.XieLv";

// The two controls have three identifiers each: class, interface and events. The line and vertex
// types below have no events entry.
inline constexpr QStringView xieLvClass = u"{BAD28BF8-89F7-47FB-B5FD-690CE9D7AABE}";
inline constexpr QStringView xieLvInterface = u"{D399B5E7-958D-4A0B-9593-23F9AE357B05}"; // _XieLv
inline constexpr QStringView xieLvEvents = u"{3FA0220B-69B4-4EBD-8EE4-77C98729DF36}";    // __XieLv
inline constexpr QStringView backXLClass = u"{B5D09C02-6262-41B4-84E6-86A6BC67ACFB}";
inline constexpr QStringView backXLInterface = u"{5E0F7EC8-9FF0-4AC1-B88E-B608BBF88711}";
inline constexpr QStringView backXLEvents = u"{7C644053-018E-49AC-8FCF-BF7AD41DF7B7}";
inline constexpr QStringView allPClass = u"{30052E72-C85E-428D-AB2A-A94316CE0B7C}";
inline constexpr QStringView allPInterface = u"{6B0D6A72-C48F-4852-A508-5832D6689F19}";
inline constexpr QStringView allPsClass = u"{D68D8482-664D-4857-AFB8-64E81F47183C}";
inline constexpr QStringView allPsInterface = u"{2CAA702D-696A-41FB-9C16-F61A7B3F2B1B}";
inline constexpr QStringView cPClass = u"{8FA64943-960E-416D-A6B9-7548A2B45646}";
inline constexpr QStringView cPInterface = u"{C42D5781-B0EC-460C-8023-E765F5ED5B88}";
inline constexpr QStringView cPsClass = u"{85843D33-239A-40C5-9526-B2641FC0AC26}";
inline constexpr QStringView cPsInterface = u"{A5CE198F-CACA-4F19-8DD3-6204C953D062}";
inline constexpr QStringView workClassEnum = u"{2C81AC36-B933-4065-A7E2-1B9D19E6CD44}"; // XieLvClassConstants

} // namespace slopix::ids
