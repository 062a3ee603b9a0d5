// Links one layer's library whole on its own: any symbol it takes from a higher layer is
// missing here.
int main() { return 0; }
