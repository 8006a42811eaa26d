// Placeholder until the main run lands.
int main() { return 0; }
