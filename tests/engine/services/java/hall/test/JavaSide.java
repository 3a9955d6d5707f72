// The Java half that the call-interface tests talk to: static and instance methods of every shape the hall
// calls, one that throws, and a way to see which threads the VM knows.
package hall.test;

public class JavaSide {
    private static String lastText = "";
    private static int calls = 0;
    private static final JavaSide instance = new JavaSide();

    public static void record(String text) {
        lastText = text;
        calls++;
    }

    public static String lastText() { return lastText; }

    public static int calls() { return calls; }

    public static int add(int a, int b) { return a + b; }

    public static boolean isLong(String text) { return text.length() > 3; }

    public static String echo(String text) { return text; }

    // Java counts UTF-16 units: a character outside the basic plane is two.
    public static int units(String text) { return text.length(); }

    public static long shifted(int value) { return ((long) value) << 33; }

    public static String join(int a, int b, int c, int d, int e, int f, String g) {
        return a + "," + b + "," + c + "," + d + "," + e + "," + f + "," + g;
    }

    public static String nothing() { return null; }

    public static int fails() { throw new IllegalStateException("refused on purpose"); }

    public static Object getInstance() { return instance; }

    public int twice(int value) { return 2 * value; }

    public String greet(String name) { return "你好，" + name; }

    public static String threadName() { return Thread.currentThread().getName(); }

    // Live threads whose name is `name`: a thread that attached and then ended leaves none behind.
    public static int threadsNamed(String name) {
        int count = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) count++;
        }
        return count;
    }
}
