// Collects the calls the test classes receive, one line each, for the JNI tests to read back.
package tftest;

public class Recorder {
    private static final StringBuilder log = new StringBuilder();

    public static synchronized void add(String line) {
        log.append(line).append('\n');
    }

    public static synchronized String take() {
        String out = log.toString();
        log.setLength(0);
        return out;
    }
}
