#pragma once

class Audio;
class Clock;
class Device;
class HttpClient;
class KeyStore;
class Location;
class Random;
class TcpSocket;

/// Everything that the client takes from the system it runs on, and so all that a port or a test replaces.
struct Platform
{
    Clock &clock;
    Random &random;
    TcpSocket &socket;
    HttpClient &http;
    KeyStore &keyStore;
    Audio &audio;
    Location &location;
    Device &device;
};
