/// The ad-unit endpoint. It serves the files of "ad_units", the operator's before the shipped ones, to callers whose
/// token is today's: the default file as it is, and a country's in an encrypted envelope.
#pragma once

namespace nuvora {

class Router;
class ServerState;

void AddAdUnitRoutes(Router& router, ServerState& state);

}  // namespace nuvora
